// What the browser test and the figures share: the built page served on this machine, and
// headless chromium (the one on PATH, or TT_CHROMIUM) driven by playwright-core.
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';

function chromiumPath() {
  if (process.env.TT_CHROMIUM) return process.env.TT_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no chromium on PATH; set TT_CHROMIUM');
}

// The page in `site` (tools/build-web) served, and a browser; close() ends both.
export async function openBrowser(site) {
  const server = await serve(site, 0);
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'],
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    browser,
    close: async () => {
      await browser.close();
      server.close();
    },
  };
}

// A phone (390x844 at pixel ratio 3, touch) or a desktop window.
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
export const DESKTOP = { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 };

// A page of a new context, whose console errors and uncaught exceptions are collected; `init`
// runs in the page before its own scripts.
export async function openPage(session, device, path = '', init = null, arg = undefined) {
  const context = await session.browser.newContext(device);
  if (init) await context.addInitScript(init, arg);
  const page = await context.newPage();
  const errors = [];
  const lines = [];
  page.on('console', (message) => {
    lines.push(message.text());
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(session.url + path);
  await page.waitForFunction(() => window.tombthumper !== undefined);
  return { context, page, errors, lines };
}

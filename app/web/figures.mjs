// The page's figures, measured in headless chromium (not a test): the transfer size gzipped of
// the code, the data and the art; the time to the first drawn frame (which waits for its
// pictures); the frame time of level 18 (and of the crowded level 100) on autoplay, the game's
// part and the drawing's.
//
//   node app/web/figures.mjs SITE [SECONDS] [phone|desktop]    (tools/measure-web builds the
//   page and runs it; the last word keeps to that one window)
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';
import { DESKTOP, openBrowser, openPage, PHONE } from './test/browser.mjs';

const [site, seconds = '20', only = ''] = process.argv.slice(2);
if (!site) {
  console.error('usage: node app/web/figures.mjs SITE [SECONDS] [phone|desktop]');
  process.exit(2);
}

function kind(name) {
  if (name === 'data.json') return 'data';
  if (name === 'art.json' || name.startsWith('fonts/') || name.startsWith('icons/')) return 'art';
  return 'code';
}

function sizes() {
  const totals = { code: [0, 0], data: [0, 0], art: [0, 0] };
  const files = readdirSync(site, { recursive: true }).map((n) => join(site, n))
    .filter((p) => statSync(p).isFile());
  for (const path of files) {
    const bytes = readFileSync(path);
    const total = totals[kind(relative(site, path))];
    total[0] += bytes.length;
    total[1] += gzipSync(bytes, { level: 9 }).length;
  }
  for (const [name, [raw, gz]] of Object.entries(totals))
    console.log(`${name.padEnd(5)} ${(gz / 1024).toFixed(1).padStart(7)} KB gzipped (${(raw / 1024).toFixed(1)} KB)`);
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const quantile = (xs, q) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * q))];

async function firstFrames(session, name, device) {
  const first = [];
  for (let run = 0; run < 5; ++run) {
    const { context, page } = await openPage(session, device);
    await page.waitForFunction(() => tombthumper.loop.firstFrame !== null);
    first.push(await page.evaluate(() => tombthumper.loop.firstFrame));
    await context.close();
  }
  console.log(`first frame (with all its pictures), ${name}: ${median(first).toFixed(0)} ms ` +
    `from the start of loading, median of 5 (${first.map((t) => t.toFixed(0)).join(', ')})`);
}

async function level(session, name, device, number) {
  const save = `tombthumper-prefs 1\nCurrentLevel\t${number}\nfirst\t1\n`;
  const { context, page } = await openPage(session, device, `?level=${number}&seed=${number}&autoplay`,
    (text) => localStorage.setItem('tombthumper-prefs', text), save);
  await page.waitForTimeout(Number(seconds) * 1000);
  const { work, frames, scene, span } = await page.evaluate(() => ({
    work: tombthumper.loop.work,
    frames: tombthumper.loop.frames,
    scene: tombthumper.scene(),
    span: (tombthumper.loop.lastFrame - tombthumper.loop.firstFrame) / 1000,
  }));
  await context.close();
  const played = work.slice(60); // past the start
  const game = played.map(([g]) => g);
  const draw = played.map(([, d]) => d);
  const whole = played.map(([g, d]) => g + d);
  const f = (xs) => `median ${median(xs).toFixed(2)} ms, 95% ${quantile(xs, 0.95).toFixed(2)} ms, ` +
    `most ${Math.max(...xs).toFixed(2)} ms`;
  console.log(`level ${number} on autoplay, ${name} (${scene}, ${frames} frames in ` +
    `${span.toFixed(1)} s from the first: ${((frames - 1) / span).toFixed(1)} fps)`);
  console.log(`  game    ${f(game)}`);
  console.log(`  drawing ${f(draw)}`);
  console.log(`  frame   ${f(whole)}`);
}

sizes();
const session = await openBrowser(site);
try {
  for (const [name, device] of [['phone 390x844 at 3x', PHONE], ['desktop 1280x800', DESKTOP]]) {
    if (only && !name.startsWith(only)) continue;
    await firstFrames(session, name, device);
    await level(session, name, device, 18);
    await level(session, name, device, 100);
  }
} finally {
  await session.close();
}

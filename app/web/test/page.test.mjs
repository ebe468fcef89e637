// The browser test: the built page (TT_WEB_SITE, else build-web/site) in headless chromium, at
// a phone's size with touch. The game starts and draws, a touch at a zombie leaves its corpse,
// two fingers smash two zombies in one frame, a level not open yet starts the menu and says why
// (until a touch), the full-screen button stands only beside a letterboxed field,
// a reload keeps the save, a damaged save is kept
// aside whole and the player is told, two tabs on one save leave it to one of them, a browser
// that refuses its storage loses nothing, Escape and the browser's back are the back key, sound
// starts with the first touch, links open in a new tab (only those the desktop opens), the
// outside services are the game's stand-ins, a hidden page pauses, the page installs and starts
// offline, a seeded round plays as the native runner (TT_SIM, else build-test's) plays it, a
// round's kept run is offered to share on its end dialog and stays in the browser's database
// over a reload, a shared link opens the page watching its run to the end, and no error reaches
// the console.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { isOutsideLink } from '../page/host.js';
import { DESKTOP, openBrowser, openPage, PHONE } from './browser.mjs';

const ROOT = new URL('../../../', import.meta.url).pathname;
const SITE = process.env.TT_WEB_SITE ?? `${ROOT}build-web/site`;
const NATIVE_RUNNER = process.env.TT_SIM ?? `${ROOT}build-test/app/sim/tombthumper-sim`;
const SAVE = 'tombthumper-prefs';
const LEVEL_1 = '?level=1&seed=11&step=fixed&hold';
const TOUCH_FRAME = 300; // the leader has walked to the middle of the field by then

let session;
before(async () => (session = await openBrowser(SITE)));
after(async () => session?.close());

// Opens the page and checks, when the test is done, that nothing wrote an error.
async function open(t, path, init = null, arg = undefined) {
  const opened = await openPage(session, PHONE, path, init, arg);
  t.after(async () => {
    await opened.context.close();
    assert.deepEqual(opened.errors, [], 'errors on the console');
  });
  return opened;
}

const advance = (page, frames) => page.evaluate((n) => tombthumper.advance(n), frames);
const zombies = (page) => page.evaluate(() => tombthumper.where('Zombie'));
const kills = (page) => page.evaluate(() => tombthumper.summary().kills.Zombie ?? 0);
const saved = (page, key = SAVE) => page.evaluate((k) => localStorage.getItem(k), key);

// The canvas's pixels in a square of `half` reference pixels around a field point.
function square(page, x, y, half) {
  return page.evaluate(({ x, y, half }) => {
    const canvas = document.getElementById('screen');
    const f = tombthumper.loop.screen.field;
    const size = Math.round(2 * half * f.scale);
    const left = Math.round(f.x + (x - half) * f.scale);
    const top = Math.round(f.y + (y - half) * f.scale);
    return Array.from(canvas.getContext('2d').getImageData(left, top, size, size).data);
  }, { x, y, half });
}

// Mean difference per colour channel of two squares.
function difference(a, b) {
  let sum = 0;
  for (let i = 0; i < a.length; i += 4)
    sum += Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]);
  return sum / ((a.length / 4) * 3);
}

// Fingers on the screen at field points, all in one touch event, as a phone sends them.
async function touch(page, points) {
  const client = await page.context().newCDPSession(page);
  const at = await page.evaluate(
    (ps) => ps.map(([x, y], id) => ({ ...tombthumper.toWindow(x, y), id })), points);
  await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at });
  await advance(page, 2);
  await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await advance(page, 2);
}

const texts = (page) => page.evaluate(() => tombthumper.texts());

// Closes the story dialog that opens as a level starts, with its OK button.
async function closeDialog(page) {
  await advance(page, 60);
  const ok = (await texts(page)).find((t) => t.text === 'OK');
  assert.ok(ok, 'no dialog to close');
  await touch(page, [[ok.x, ok.y]]);
}

// Closes the level's dialog and advances until the first zombie is well inside the field; where
// it is.
async function zombieOnField(page) {
  await closeDialog(page);
  await advance(page, TOUCH_FRAME);
  const [zombie] = await zombies(page);
  assert.ok(zombie, 'no zombie on the field');
  assert.ok(zombie[1] > 300 && zombie[1] < 1000, `zombie at ${zombie}`);
  return zombie;
}

test('the game draws a zombie and a touch leaves its corpse', async (t) => {
  const { page } = await open(t, LEVEL_1);
  const [x, y] = await zombieOnField(page);
  const half = 30;
  const { page: other } = await open(t, LEVEL_1);
  await closeDialog(other);
  const empty = await square(other, x, y, half);
  const before = await square(page, x, y, half);
  await touch(page, [[x, y]]);
  await advance(page, 6);
  const corpse = await square(page, x, y, half);
  assert.ok(difference(before, empty) > 12, 'no zombie drawn');
  assert.ok(difference(corpse, empty) > 8, 'no corpse drawn');
  assert.ok(difference(corpse, before) > 8, 'the zombie is still there');
  assert.equal(await kills(page), 1);
  const font = await page.evaluate(() => [...document.fonts].find((f) => f.family === 'Tombthumper')?.status);
  assert.equal(font, 'loaded', 'the game font');
});

test('two fingers at once smash two zombies in one frame', async (t) => {
  const { page } = await open(t, LEVEL_1);
  await zombieOnField(page);
  let found = [];
  for (let frames = 0; frames < 1200 && found.length < 2; frames += 10) {
    found = (await zombies(page)).filter(([, y]) => y > 250 && y < 1050);
    if (found.length < 2) await advance(page, 10);
  }
  assert.ok(found.length >= 2, 'never two zombies on the field');
  await touch(page, found.slice(0, 2));
  assert.equal(await kills(page), 2);
});

test('a level the save has not opened starts the menu, and the page says why until a touch', async (t) => {
  const { page } = await open(t, '?level=50&hold');
  assert.equal(await page.evaluate(() => tombthumper.scene()), 'Start');
  assert.match(await page.evaluate(() => tombthumper.notice()),
    /^Level 50 is not open yet; only level 1 is \(clear level 1 to open the next one\)\.$/);
  await page.mouse.click(20, 400);
  assert.equal(await page.evaluate(() => tombthumper.notice()), '', 'the first touch puts it away');
});

// A phone's page is the game from edge to edge: the full-screen button would lie over its HUD (the
// hearts), so it shows only beside a letterboxed field, as in a desktop window.
test('the full-screen button shows only where the field leaves room for it', async (t) => {
  const hidden = (page) => page.evaluate(() => document.getElementById('fullscreen').hidden);
  const { page } = await open(t, LEVEL_1);
  await advance(page, 2);
  await page.waitForTimeout(500);
  assert.equal(await hidden(page), true, 'over the phone\'s HUD');
  const wide = await openPage(session, DESKTOP, LEVEL_1);
  t.after(() => wide.context.close());
  await wide.page.waitForTimeout(500);
  assert.equal(await hidden(wide.page), false, 'beside the desktop window\'s field');
});

test('a reload keeps the save, and the game goes on from it', async (t) => {
  const { page } = await open(t, LEVEL_1);
  const [x, y] = await zombieOnField(page);
  await touch(page, [[x, y]]);
  const first = await saved(page);
  assert.match(first, /^tombthumper-prefs 1\n/);
  assert.match(first, /\nObject0\t1\n/);
  await page.reload();
  await page.waitForFunction(() => window.tombthumper !== undefined);
  assert.equal(await saved(page), first);
  const [x2, y2] = await zombieOnField(page);
  await touch(page, [[x2, y2]]);
  assert.match(await saved(page), /\nObject0\t2\n/);
});

const NOTICES = {
  damaged: 'Your save was damaged: what could be read is kept',
  elsewhere: 'The game is open elsewhere: progress here is not kept',
};
const noticeShown = async (page, notice) => (await texts(page)).some((x) => x.text === notice);

test('a damaged save is kept aside whole, the player is told, and its readable values play on', async (t) => {
  const { page } = await open(t, '?hold');
  await advance(page, 5);  // the menu's start writes the first-run keys: let that save land first
  // A NUL and a lone surrogate, as a hand-edited value may hold, are kept too.
  const damaged = 'not a save\0\uD800\nObject0\t5\nCurrentLev';
  await page.evaluate(([key, text]) => localStorage.setItem(key, text), [SAVE, damaged]);
  await page.goto(`${session.url}${LEVEL_1}`);
  await page.waitForFunction(() => window.tombthumper !== undefined);
  await advance(page, 30);
  assert.ok(await noticeShown(page, NOTICES.damaged), 'no notice of the damaged save');
  const [x, y] = await zombieOnField(page);
  await touch(page, [[x, y]]);
  assert.equal(await saved(page, `${SAVE}.damaged`), damaged);
  assert.match(await saved(page), /\nObject0\t6\n/);
});

// A second tab on the same save (the same browser profile) plays without saving and says so;
// once the first tab is gone it takes the save over, starting again from what the first saved.
test('two tabs on one save: the second plays without saving until the first is closed', async (t) => {
  const { page: first, context } = await open(t, LEVEL_1);
  const [x, y] = await zombieOnField(first);
  await touch(first, [[x, y]]);
  assert.match(await saved(first), /\nObject0\t1\n/);

  const second = await context.newPage();
  const errors = [];
  second.on('pageerror', (error) => errors.push(String(error)));
  second.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  await second.goto(session.url + LEVEL_1);
  await second.waitForFunction(() => window.tombthumper !== undefined);
  await advance(second, 30);
  assert.ok(await noticeShown(second, NOTICES.elsewhere), 'no notice in the second tab');
  const [x2, y2] = await zombieOnField(second);
  await touch(second, [[x2, y2]]);
  assert.match(await saved(second), /\nObject0\t1\n/, 'the second tab saved');
  let zombie;
  for (let frames = 0; frames < 1200 && !zombie; frames += 10) {
    zombie = (await zombies(first)).find(([, y]) => y > 300 && y < 1000);
    if (!zombie) await advance(first, 10);
  }
  await touch(first, [zombie]);
  assert.match(await saved(first), /\nObject0\t2\n/, 'the first tab stopped saving');

  await first.close();
  await second.waitForFunction(() => tombthumper.loop.owner.owned);
  // In a round the tab waits for the menu or for being hidden, so no round is cut short.
  await advance(second, 2);
  assert.equal(await second.evaluate(() => tombthumper.scene()), 'Level');
  const reloaded = second.waitForEvent('load');
  await setHidden(second, true).catch(() => {}); // the page goes away under the call
  await reloaded;
  await second.waitForFunction(() => window.tombthumper !== undefined);
  assert.equal(await second.evaluate(() => tombthumper.loop.owner.ownedAtStart), true);
  await advance(second, 30);
  assert.ok(!(await noticeShown(second, NOTICES.elsewhere)), 'the notice again');
  const [x3, y3] = await zombieOnField(second);
  await touch(second, [[x3, y3]]);
  assert.match(await saved(second), /\nObject0\t3\n/, 'not on from the first tab\'s save');
  assert.deepEqual(errors, []);
});

// Storage.setItem throws, as in a full or blocked storage, while `window.refuse` is set.
function refuseStorage() {
  window.refuse = true;
  const set = Storage.prototype.setItem;
  Storage.prototype.setItem = function (key, value) {
    if (window.refuse) throw new DOMException('full', 'QuotaExceededError');
    return set.call(this, key, value);
  };
}

test('a browser that refuses its storage loses nothing: the write is tried again', async (t) => {
  const { page, lines } = await open(t, LEVEL_1, refuseStorage);
  const [x, y] = await zombieOnField(page);
  await touch(page, [[x, y]]);
  assert.equal(await saved(page), null);
  assert.ok(lines.some((l) => l.includes(`Could not write prefs file '${SAVE}'; will retry`)));
  await page.evaluate(() => (window.refuse = false));
  await advance(page, 1);
  assert.match(await saved(page), /\nObject0\t1\n/);
});

test('Escape and the browser\'s back step back in the menu, and the page stays', async (t) => {
  const { page } = await open(t, '?hold');
  const shown = async () => {
    await advance(page, 90);
    return (await texts(page)).map((t) => t.text);
  };
  assert.ok((await shown()).includes('Play'));
  for (const back of [() => page.keyboard.press('Escape'),
    () => page.evaluate(() => new Promise((done) => {
      addEventListener('popstate', done, { once: true });
      history.back();
    }))]) {
    const play = (await page.evaluate(() => tombthumper.texts())).find((t) => t.text === 'Play');
    await touch(page, [[play.x, play.y]]);
    assert.ok((await shown()).includes('Choose a mode'));
    await back();
    const texts = await shown();
    assert.ok(!texts.includes('Choose a mode') && texts.includes('Play'), texts.join(', '));
  }
  assert.equal(new URL(page.url()).search, '?hold');
});

test('sound starts with the first touch: the menu\'s music plays once its clip is made', async (t) => {
  const { page } = await open(t, '');
  await page.waitForFunction(() => tombthumper.loop.frames > 5);
  assert.equal(await page.evaluate(() => tombthumper.loop.sound.context), null);
  await page.touchscreen.tap(20, 400);
  await page.waitForFunction(() => [...tombthumper.loop.sound.voices.values()].some((v) => v.loop),
    null, { timeout: 20000 });
  assert.equal(await page.evaluate(() => tombthumper.loop.sound.context.state), 'running');
  // Mixed as the desktop mixes: the voice under full scale, the sum through a limiter.
  const mix = await page.evaluate(() => {
    const sound = tombthumper.loop.sound;
    const music = [...sound.voices.values()].find((v) => v.loop);
    return [music.category, music.gain.gain.value, sound.limiter.ratio.value];
  });
  assert.deepEqual(mix, ['music', 0.5, 20]);
});

test('a link opens in a new tab and the game stays', async (t) => {
  const { page, context } = await open(t, '?hold');
  // Nothing leaves this machine: the store page is answered here.
  await context.route(/^https?:\/\/(?!127\.0\.0\.1)/, (route) => route.fulfill({ body: 'store page' }));
  await advance(page, 90);
  const opened = context.waitForEvent('page');
  const [rate] = await page.evaluate(() => tombthumper.pictures('menu/icon_star'));
  await touch(page, [rate]); // the rate button
  const tab = await opened;
  assert.match(tab.url(), /^https:\/\/tombthumper\.net\/\?id=net\.tombthumper\.game/);
  assert.equal(await page.evaluate(() => tombthumper.scene()), 'Start');
});

test('the page opens the links the desktop opens, and no other', () => {
  const cases = [
    ['https://tombthumper.net/?id=net.tombthumper.game&hl=en', true],
    ['HTTP://tombthumper.net', true],
    ['mailto:feedback@tombthumper.net?subject=Tombthumper%20Feedback', true],
    ['http:tombthumper.net', false],
    ['https:/tombthumper.net', false],
    ['javascript:alert(1)', false],
    ['file:///etc/passwd', false],
    ['-https://x', false],
    ['https://', false],
    ['mailto:', false],
    ['https://a b', false],
    ['https://a\nb', false],
    ['https://a\x1b[2J', false],
    ['https://a\x7f', false],
    ['https://\u00e9', false],
    ['', false],
  ];
  for (const [url, allowed] of cases) assert.equal(isOutsideLink(url), allowed, JSON.stringify(url));
});

test('the outside services are the game\'s stand-ins: the item bar\'s short break plays', async (t) => {
  const save = 'tombthumper-prefs 1\nCurrentLevel\t7\nfirst\t1\n';
  const { page } = await open(t, '?level=7&seed=3&hold',
    (text) => localStorage.setItem('tombthumper-prefs', text), save);
  await advance(page, 90);
  const later = (await texts(page)).find((x) => x.text === 'Remind Later'); // level 7's rate prompt
  assert.ok(later, 'no rate prompt');
  await touch(page, [[later.x, later.y]]);
  await advance(page, 60);
  const [button] = await page.evaluate(() => tombthumper.pictures('ui/video'));
  assert.ok(button, 'no video button');
  await touch(page, [button]);
  await advance(page, 60);
  const shown = (await texts(page)).map((x) => x.text);
  assert.ok(shown.includes('Short break') && shown.includes('Skip') &&
    shown.some((x) => /^Reward in \d s$/.test(x)), shown.join(', '));
});

// The page as the browser shows or hides it (another tab, the phone's home screen).
function setHidden(page, hidden) {
  return page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('a hidden page runs no frame and is silent, and goes on when shown', async (t) => {
  const { page } = await open(t, '');
  await page.waitForFunction(() => tombthumper.loop.frames > 10);
  await setHidden(page, true);
  const frames = await page.evaluate(() => tombthumper.loop.frames);
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => tombthumper.loop.frames), frames);
  assert.deepEqual(await page.evaluate(() => [tombthumper.loop.sound.paused, tombthumper.loop.sound.hidden]),
    [true, true]);
  await setHidden(page, false);
  await page.waitForFunction((n) => tombthumper.loop.frames > n + 10, frames);
  assert.equal(await page.evaluate(() => tombthumper.loop.sound.silent()), false);
});

test('hiding the page pauses a round in play until the player resumes it', async (t) => {
  const { page } = await open(t, LEVEL_1);
  await zombieOnField(page);
  await setHidden(page, true);
  await setHidden(page, false);
  await advance(page, 60);
  const shown = (await texts(page)).map((x) => x.text);
  assert.ok(shown.includes('Paused'), shown.join(', '));
  assert.equal(await page.evaluate(() => tombthumper.loop.sound.paused), true);
});

test('the page installs as an app and starts again without a network', async (t) => {
  const { page, context } = await open(t, '?hold');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const client = await context.newCDPSession(page);
  // A test browser's contexts are private windows, where nothing installs.
  const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), []);
  const { errors: manifestErrors } = await client.send('Page.getAppManifest');
  assert.deepEqual(manifestErrors, []);
  await context.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => window.tombthumper !== undefined);
  await advance(page, 2);
  assert.equal(await page.evaluate(() => tombthumper.scene()), 'Start');
  await context.setOffline(false);
});

test('a seeded round on autoplay ends as the native runner plays it', async (t) => {
  if (!existsSync(NATIVE_RUNNER)) {
    t.skip(`no native runner at ${NATIVE_RUNNER}`);
    return;
  }
  // Both start from the same save, with level 3 open.
  const save = 'tombthumper-prefs 1\nCurrentLevel\t3\nfirst\t1\n';
  const folder = mkdtempSync(join(tmpdir(), 'tt_web_'));
  t.after(() => rmSync(folder, { recursive: true }));
  writeFileSync(join(folder, 'prefs.txt'), save);
  const frames = 1200;
  const native = JSON.parse(execFileSync(NATIVE_RUNNER, ['--level', '3', '--seed', '5', '--autoplay',
    '--frames', `${frames}`, '--prefs', join(folder, 'prefs.txt'), '--json'], { encoding: 'utf8' }));
  const { page } = await open(t, '?level=3&seed=5&autoplay&step=fixed&hold',
    (text) => localStorage.setItem('tombthumper-prefs', text), save);
  const web = await page.evaluate(async (n) => {
    await tombthumper.advance(n);
    return tombthumper.summary();
  }, frames);
  assert.deepEqual(web, native);
});

// The names of the runs in the page's database.
const storedRuns = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  const opening = indexedDB.open('tombthumper-runs', 1);
  opening.onerror = () => reject(opening.error);
  opening.onsuccess = () => {
    const keys = opening.result.transaction('runs').objectStore('runs').getAllKeys();
    keys.onsuccess = () => resolve(keys.result);
    keys.onerror = () => reject(keys.error);
  };
}));

test('a round\'s run is kept in the browser\'s database over a reload, and shared from its end', async (t) => {
  const save = 'tombthumper-prefs 1\nCurrentLevel\t3\nfirst\t1\n';
  const { page } = await open(t, '?level=3&seed=5&autoplay&step=fixed&hold',
    (text) => localStorage.setItem('tombthumper-prefs', text), save);
  const share = () => page.evaluate(() => !document.getElementById('share').hidden);
  await advance(page, 60);
  assert.equal(await share(), false, 'nothing to share while the round is played');
  const ended = await page.evaluate(async () => {
    for (let i = 0; i < 200 && !tombthumper.shareable(); ++i) await tombthumper.advance(30);
    return tombthumper.summary();
  });
  assert.notEqual(ended.end, 'running');
  await advance(page, 1);
  assert.equal(await share(), true, 'the end dialog offers to share the run');
  const [name] = await page.evaluate(() => tombthumper.kept());
  assert.match(name ?? '', /-level-3\.run$/);
  await page.evaluate(() => { navigator.share = async (shared) => { window.shared = shared.url; }; });
  await page.click('#share');
  assert.match(await page.evaluate(() => window.shared), /#run=[A-Za-z0-9_-]+$/);
  // The database is written in the background.
  for (let i = 0; i < 50 && !(await storedRuns(page)).includes(name); ++i) await page.waitForTimeout(100);

  await page.goto(page.url().replace(/\?.*$/, '?step=fixed&hold'));
  await page.waitForFunction(() => window.tombthumper !== undefined);
  assert.deepEqual(await storedRuns(page), [name]);
  assert.deepEqual(await page.evaluate(() => tombthumper.kept()), [name]);
});

test('a shared link opens the page watching its run to the end; one that does not read says so', async (t) => {
  if (!existsSync(NATIVE_RUNNER)) {
    t.skip(`no native runner at ${NATIVE_RUNNER}`);
    return;
  }
  const folder = mkdtempSync(join(tmpdir(), 'tt_web_'));
  t.after(() => rmSync(folder, { recursive: true }));
  writeFileSync(join(folder, 'prefs.txt'), 'tombthumper-prefs 1\nCurrentLevel\t3\nfirst\t1\n');
  const native = JSON.parse(execFileSync(NATIVE_RUNNER, ['--level', '3', '--seed', '5', '--autoplay',
    '--prefs', join(folder, 'prefs.txt'), '--record', join(folder, 'run'), '--json'], { encoding: 'utf8' }));
  const link = readFileSync(join(folder, 'run')).toString('base64url');
  const { page } = await open(t, `?step=fixed&hold#run=${link}`);
  assert.equal(await page.evaluate(() => tombthumper.watching()), 'playing');
  assert.equal(await page.evaluate(() => tombthumper.scene()), 'Level');
  await advance(page, 1);
  const controls = await page.evaluate(() => tombthumper.texts().map((x) => x.text));
  for (const shown of ['Pause', '1x', 'Restart', 'Close', 'Replay']) assert.ok(controls.includes(shown), shown);
  await advance(page, native.frames + 4);
  assert.equal(await page.evaluate(() => tombthumper.watching()), 'matches');
  const watched = await page.evaluate(() => tombthumper.summary());
  assert.equal(watched.score, native.score);
  assert.equal(await page.evaluate(() => document.getElementById('share').hidden), false);

  const broken = await open(t, '?step=fixed&hold#run=AAAA');
  assert.equal(await broken.page.evaluate(() => tombthumper.watching()), '');
  assert.match(await broken.page.evaluate(() => tombthumper.notice()), /does not carry a run/);
  assert.equal(await broken.page.evaluate(() => tombthumper.scene()), 'Start');
});

// Starts the game in the page: fetches the data and the art, learns whether this tab owns the
// save (save_owner.js), starts the compiled game with the page's services, and runs a frame on
// every display refresh (the engine caps a long one).
// The address may start a level or mode that the save has open and let the autoplayer play:
// ?level=18, ?mode=survival|timerush, ?seed=N, ?autoplay, ?step=fixed (every frame 1/60 s) and
// ?hold (no frames until `tombthumper.advance(n)`, for tests). The outside services are the
// game's stand-ins: ?video=fails|never changes the short breaks that stand in for videos,
// ?ad-count-time=N the seconds between advertisements (autoplay has neither unless ?video is
// given); ?store=test sells the brain packs through the test store, which charges nothing, and
// ?ads=stand-in shows a card for each advertisement (without them there are neither). A link
// "#run=..." opens the page watching the run it carries.
import { createHost, log } from './host.js';
import { Fingers } from './fingers.js';
import { KeptRuns, linkOfRun, runOfLink } from './runs.js';
import { FONT, Screen } from './screen.js';
import { SaveOwner } from './save_owner.js';
import { Sound } from './sound.js';

const params = new URLSearchParams(location.search);

async function fetchJson(name) {
  const response = await fetch(name);
  if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
  return response.json();
}

// Settles once the game's font is there, or could not be had.
function loadFont() {
  const face = new FontFace(FONT, 'url(fonts/game.woff2)');
  document.fonts.add(face);
  return face.load().catch(() => log(2, 'text: cannot load the game font; drawing with the browser\'s own'));
}

function startSettings() {
  const level = Number.parseInt(params.get('level') ?? '0', 10) || 0;
  const mode = params.get('mode') ?? (level > 0 ? 'level' : '');
  const seed = Number.parseInt(params.get('seed') ?? '0', 10) || Math.floor(Math.random() * 2 ** 31) * 2 + 1;
  const adCountTime = Number.parseInt(params.get('ad-count-time') ?? '-1', 10);
  return {
    mode,
    level,
    seed,
    autoplay: params.has('autoplay') ? 1 : 0,
    video: params.get('video') ?? '',
    adCountTime: Number.isNaN(adCountTime) ? -1 : adCountTime,
    testStore: params.get('store') === 'test' ? 1 : 0,
    adCards: params.get('ads') === 'stand-in' ? 1 : 0,
  };
}

function registerWorker() {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker.register('sw.js').catch((e) => log(2, `offline copy: ${e.message}`));
}

// The game's code, its data, its art and its font all arrive at once, and meanwhile the tab
// learns whether it owns the save.
async function start() {
  const sound = new Sound();
  const owner = new SaveOwner();
  const files = { data: {}, art: {} };
  const runs = new KeptRuns(log);
  const [game, data, art, kept, , ownsSave] = await Promise.all([
    createTombthumper({ host: createHost({ files, sound, runs }) }),
    fetchJson('data.json'),
    fetchJson('art.json'),
    runs.load(),
    loadFont(),
    owner.atStart(),
  ]);
  Object.assign(files, { data, art });
  for (const run of kept) withBytes(game, run.bytes, (at, n) => game.ccall('tt_kept_run', null,
    ['string', 'number', 'number'], [run.name, at, n]));
  const s = startSettings();
  Screen.tellShape(game);
  game.ccall('tt_start', null,
    ['string', 'number', 'number', 'number', 'string', 'number', 'number', 'number', 'number'],
    [s.mode, s.level, s.seed, s.autoplay, s.video, s.adCountTime, ownsSave ? 1 : 0, s.testStore,
      s.adCards]);
  notice(sentence(game.UTF8ToString(game._tt_why_not_started())));
  watchLink(game);
  const canvas = document.getElementById('screen');
  const screen = new Screen(canvas, game, art, log);
  new Fingers(canvas, game, screen, () => sound.unlock());
  const loop = new Loop(game, screen, sound, owner, new Share(game));
  window.tombthumper = loop.hooks();
  if (!params.has('hold')) loop.run();
  registerWorker();
}

// Hands `bytes` to the game in its memory for the call `use` makes.
function withBytes(game, bytes, use) {
  const at = game._malloc(Math.max(1, bytes.length));
  game.HEAPU8.set(bytes, at);
  try {
    return use(at, bytes.length);
  } finally {
    game._free(at);
  }
}

// A reason as the page shows it: a sentence.
function sentence(text) {
  return text && `${text[0].toUpperCase()}${text.slice(1)}.`;
}

function notice(text) {
  const shown = document.getElementById('notice');
  shown.textContent = text;
  shown.hidden = !text;
}

// A notice is read at a glance: it lets every touch through to the game under it (page.css), and
// the first touch puts it away.
document.addEventListener('pointerdown', () => notice(''), { capture: true });

// A link that carries a run opens the page watching it; one that cannot be watched says why.
function watchLink(game) {
  const link = runOfLink(location.hash);
  if (!link) return;
  const why = link.bytes
    ? withBytes(game, link.bytes, (at, n) => game.UTF8ToString(game._tt_watch(at, n)))
    : link.error;
  notice(why);
}

// While a run is watched, and on the end dialog of a round whose run is kept, "Share" makes a
// link that opens the page watching it, handed to the system's share sheet where there is one,
// else copied and shown.
class Share {
  constructor(game) {
    this.game = game;
    this.button = document.getElementById('share');
    this.button.addEventListener('click', () => this.share());
  }

  // After each frame.
  update() {
    this.button.hidden = !this.game._tt_shareable();
  }

  link() {
    const at = this.game._tt_shared_run();
    const n = this.game._tt_answer_size();
    return n > 0 ? linkOfRun(this.game.HEAPU8.slice(at, at + n)) : null;
  }

  async share() {
    const url = this.link();
    if (!url) return;
    if (navigator.share) {
      try {
        await navigator.share({ title: 'Tombthumper', text: 'Watch this run', url });
        return;
      } catch (e) {
        if (e.name === 'AbortError') return;
      }
    }
    await navigator.clipboard?.writeText(url).catch(() => {});
    notice(`A link to this run: ${url}`);
  }
}

// The frames: one per display refresh while the page is shown; none while it is hidden, when
// the game pauses as on the desktop when its window loses the focus. A tab given the save after
// it started without it starts again from the save, in the menu or while hidden.
class Loop {
  constructor(game, screen, sound, owner, share) {
    this.game = game;
    this.share = share;
    this.screen = screen;
    this.sound = sound;
    this.owner = owner;
    this.fixed = params.get('step') === 'fixed';
    this.frames = 0;
    this.firstFrame = null; // ms from the start of the page's loading to the first drawn frame
    this.lastFrame = null; // the same to the end of the last frame
    this.work = []; // [game, drawing] ms of each frame
    this.last = null;
    this.running = false;
    this.pending = false; // a frame is asked for
    document.addEventListener('visibilitychange', () => this.visibility());
    window.addEventListener('pagehide', () => game._tt_save());
  }

  run() {
    this.running = true;
    this.last = null;
    this.schedule();
  }

  schedule() {
    if (this.pending || !this.running) return;
    this.pending = true;
    requestAnimationFrame((now) => {
      this.pending = false;
      this.tick(now);
    });
  }

  tick(now) {
    if (document.hidden) return;
    const delta = this.fixed || this.last === null ? 1 / 60 : (now - this.last) / 1000;
    this.last = now;
    this.step(delta);
    this.schedule();
  }

  step(delta) {
    const began = performance.now();
    const changed = this.game._tt_frame(delta);
    this.share.update();
    const played = performance.now();
    const drawn = (changed || this.screen.dirty) && this.screen.ready();
    if (drawn) this.screen.draw();
    const done = performance.now();
    if (this.work.length < 100000) this.work.push([played - began, done - played]);
    ++this.frames;
    this.lastFrame = done;
    if (this.owner.came() && this.game.UTF8ToString(this.game._tt_scene()) === 'Start') this.startAgain();
    if (drawn && this.firstFrame === null) {
      this.firstFrame = done;
      log(1, `first frame shown after ${Math.round(done)} ms`);
      this.sound.startMaking();
    }
  }

  startAgain() {
    if (this.leaving) return;
    this.leaving = true;
    log(1, 'save: this tab has the save now; starting again from it');
    location.reload();
  }

  visibility() {
    const hidden = document.hidden;
    if (hidden && this.owner.came()) this.startAgain();
    this.game._tt_visible(hidden ? 0 : 1);
    this.sound.setHidden(hidden);
    if (!hidden) {
      this.last = null;
      this.schedule();
    }
  }

  // What tests and benchmarks drive and read.
  hooks() {
    const game = this.game;
    const c = this.screen.layout.columns;
    const text = (name, arg) => game.UTF8ToString(game.ccall(name, 'number', ['string'], [arg]));
    return {
      loop: this,
      // Runs frames at once; the promise settles when the last is drawn with all its pictures.
      advance: async (frames) => {
        for (let i = 0; i < frames; ++i) this.step(1 / 60);
        this.screen.draw();
        await this.screen.pictures.decoded();
        this.screen.draw();
      },
      run: () => this.run(),
      where: (tag) => text('tt_where', tag).split('\n').filter(Boolean)
        .map((line) => line.split(' ').map(Number)),
      scene: () => game.UTF8ToString(game._tt_scene()),
      // Where the picture `name` is drawn on the reference screen, each time it is.
      pictures: (name) => {
        const rows = this.screen.rows();
        const found = [];
        for (let at = 0; at < rows.length; at += this.screen.stride)
          if (rows[at + c.kind] === 0 && this.screen.nameOf(rows[at + c.sprite]) === name) found.push([rows[at + c.x], rows[at + c.y]]);
        return found;
      },
      // The texts drawn, each with where its box's centre is on the reference screen.
      texts: () => {
        const rows = this.screen.rows();
        const texts = [];
        for (let i = 0; i < game._tt_row_count(); ++i) {
          const at = i * this.screen.stride;
          if (rows[at + c.kind] === 1)
            texts.push({ text: game.UTF8ToString(game._tt_row_text(i)), x: rows[at + c.x], y: rows[at + c.y] });
        }
        return texts;
      },
      summary: () => JSON.parse(game.UTF8ToString(game._tt_summary())),
      watching: () => game.UTF8ToString(game._tt_watch_state()),
      shareable: () => game._tt_shareable() === 1,
      kept: () => game.UTF8ToString(game._tt_kept_runs()).split('\n').filter(Boolean),
      notice: () => (document.getElementById('notice').hidden ? '' : document.getElementById('notice').textContent),
      toWindow: (x, y) => {
        const f = this.screen.field;
        return { x: (f.x + x * f.scale) / f.ratio, y: (f.y + y * f.scale) / f.ratio };
      },
    };
  }
}

start().catch((e) => {
  log(3, `the game could not start: ${e.message}`);
  document.getElementById('failed').hidden = false;
});

// What the page does for the game (app/web/host.h): the save in localStorage, the data it
// fetched, sound, links in a new tab, vibration, keeping the screen awake, the kept runs and the
// log.

import { fromBytes, toBytes } from './stored_text.js';

const LEVELS = ['debug', 'info', 'warning', 'error'];

// A link the page may open, as the desktop has it: a web or mail link with something after its
// scheme, holding no blank, control or non-ASCII character.
export function isOutsideLink(url) {
  return /^(https?:\/\/|mailto:)[\x21-\x7e]+$/i.test(url);
}

// A browser may refuse its storage altogether (a private window, a blocked site) or refuse a
// write (full, evicted): reads then find nothing and writes say they failed, and the game keeps
// its state in memory and tries again.
function storage() {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

export function log(level, line) {
  const text = `[${LEVELS[level] ?? 'info'}] ${line}`;
  if (level >= 3) console.error(text);
  else if (level === 2) console.warn(text);
  else console.info(text);
}

// `files` holds the fetched `data` and `art` by path once they are there.
export function createHost({ files, sound, runs }) {
  let wakeLock = null;
  let keepAwake = false;
  const lockScreen = () => {
    if (!keepAwake || wakeLock || !navigator.wakeLock || document.hidden) return;
    navigator.wakeLock.request('screen').then(
      (lock) => {
        wakeLock = lock;
        lock.addEventListener('release', () => (wakeLock = null));
      },
      () => {},
    );
  };
  document.addEventListener('visibilitychange', lockScreen);

  return {
    storageText(key) {
      try {
        return storage()?.getItem(key) ?? null;
      } catch {
        return null;
      }
    },
    // The game reads and writes bytes.
    storageGet(key) {
      const text = this.storageText(key);
      return text === null ? null : toBytes(text);
    },
    storageHas(key) {
      return this.storageText(key) !== null;
    },
    storageSet(key, bytes) {
      const store = storage();
      if (!store) return false;
      try {
        store.setItem(key, fromBytes(bytes));
        return true;
      } catch {
        return false;
      }
    },
    resource(path) {
      return files.data[path] ?? files.art[path] ?? null;
    },
    play: (voice, clip, loop) => sound.play(voice, clip, loop),
    stop: (voice, fade) => sound.stop(voice, fade),
    pauseSound: (paused) => sound.setPaused(paused),
    openUrl(url) {
      if (!isOutsideLink(url)) {
        log(2, `not opening "${url}": only web and mail links are opened`);
        return;
      }
      log(1, `opening ${url}`);
      window.open(url, '_blank', 'noopener,noreferrer');
    },
    keepRun: (name, bytes) => runs.keep(name, bytes),
    dropRun: (name) => runs.drop(name),
    vibrate() {
      // Browsers refuse (and complain) before the player has touched the page.
      if (navigator.userActivation?.hasBeenActive) navigator.vibrate?.(40);
    },
    lessMotion() {
      return window.matchMedia?.('(prefers-reduced-motion: reduce)').matches ?? false;
    },
    keepAwake(on) {
      keepAwake = on;
      if (on) lockScreen();
      else wakeLock?.release();
    },
    log,
  };
}

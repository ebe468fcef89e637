// Recorded runs in the page: the kept ones in the browser's database (IndexedDB, deflated as on
// the desktop), and the link that carries one, "#run=" and the deflated run in base64url. A link
// is only data: its text is decoded and handed to the game, which checks it; nothing in it is
// run or opened. Nothing larger than a recording can be is inflated.
import { Unzlib, zlibSync } from './fflate.js';

const LARGEST = 4 << 20; // as app::RunRecording::kLargest
const DATABASE = 'tombthumper-runs';
const STORE = 'runs';
const MARK = '#run=';

function request(r) {
  return new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
}

function open() {
  const opening = indexedDB.open(DATABASE, 1);
  opening.onupgradeneeded = () => opening.result.createObjectStore(STORE);
  return request(opening);
}

// The uncompressed bytes, or null for what is damaged or would unpack to too much.
export function inflate(packed) {
  if (packed.length > LARGEST) return null;
  const parts = [];
  let size = 0;
  let failed = false;
  let ended = false;
  const stream = new Unzlib((chunk, final) => {
    size += chunk.length;
    if (size > LARGEST) failed = true;
    else parts.push(chunk);
    ended = ended || final;
  });
  try {
    for (let at = 0; at < packed.length && !failed; at += 16384)
      stream.push(packed.subarray(at, at + 16384), at + 16384 >= packed.length);
  } catch {
    return null;
  }
  if (failed || !ended) return null;
  const out = new Uint8Array(size);
  let at = 0;
  for (const part of parts) {
    out.set(part, at);
    at += part.length;
  }
  return out;
}

export function toBase64Url(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
  return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

export function fromBase64Url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1 || text.length > (LARGEST / 3) * 4 + 4)
    return null;
  const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// The run a link carries, uncompressed: {bytes}, or {error} for a person.
export function runOfLink(hash) {
  if (!hash.startsWith(MARK)) return null;
  const packed = fromBase64Url(hash.slice(MARK.length));
  const bytes = packed && packed.length > 0 ? inflate(packed) : null;
  return bytes ? { bytes } : { error: 'This link does not carry a run that can be read.' };
}

export function linkOfRun(bytes) {
  return `${location.origin}${location.pathname}${MARK}${toBase64Url(zlibSync(bytes, { level: 9 }))}`;
}

// The kept runs, each {name, bytes} uncompressed; writes go on in the background and a refused
// database only costs the kept runs.
export class KeptRuns {
  constructor(log) {
    this.log = log;
    this.db = null;
  }

  async load() {
    try {
      this.db = await open();
      const store = this.db.transaction(STORE).objectStore(STORE);
      const [names, packed] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
      const runs = [];
      names.forEach((name, i) => {
        if (name.endsWith('.damaged')) return;
        const bytes = inflate(packed[i]);
        if (bytes) runs.push({ name, bytes });
        else this.setAside(name, packed[i]);
      });
      return runs;
    } catch (e) {
      this.log(2, `kept runs: the browser's database cannot be used (${e?.message ?? e})`);
      return [];
    }
  }

  // A damaged run is kept aside under its name and ".damaged", as the desktop keeps it.
  setAside(name, packed) {
    this.log(2, `kept runs: "${name}" is damaged; it is set aside`);
    this.write((store) => {
      store.put(packed, `${name}.damaged`);
      store.delete(name);
    });
  }

  keep(name, bytes) {
    this.write((store) => store.put(zlibSync(bytes, { level: 9 }), name));
  }

  drop(name) {
    this.write((store) => store.delete(name));
  }

  write(change) {
    if (!this.db) return;
    try {
      const t = this.db.transaction(STORE, 'readwrite');
      change(t.objectStore(STORE));
      t.onerror = () => this.log(2, `kept runs: a write failed (${t.error?.message})`);
    } catch (e) {
      this.log(2, `kept runs: a write failed (${e.message})`);
    }
  }
}

// The game's SVG art as bitmaps: each picture is decoded by the browser and rasterized at the
// size it is drawn in device pixels (again when it is drawn much larger), so it stays crisp at
// any pixel ratio. Missing or broken art is logged once and left out.

const REGROW_ABOVE = 1.15;
const LARGEST = 2048;
const MOST_TINTS = 8;

export class Pictures {
  // `art` maps "art/<name>.svg" to the file's text; `onReady` is called as pictures arrive.
  constructor(art, log, onReady) {
    this.art = art;
    this.log = log;
    this.onReady = onReady;
    this.entries = new Map();
  }

  // The picture `name` as a bitmap of at least width x height pixels, tinted by r, g, b (1 each
  // for none); null while it is being decoded or when it is missing.
  get(name, width, height, r, g, b) {
    let entry = this.entries.get(name);
    if (!entry) entry = this.load(name);
    if (entry.state !== 'ready') return null;
    width = Math.min(Math.max(Math.ceil(width), 1), LARGEST);
    height = Math.min(Math.max(Math.ceil(height), 1), LARGEST);
    if (!entry.bitmap || width > entry.width * REGROW_ABOVE || height > entry.height * REGROW_ABOVE)
      this.rasterize(entry, Math.max(width, entry.width), Math.max(height, entry.height));
    if (r > 0.999 && g > 0.999 && b > 0.999) return entry.bitmap;
    return this.tinted(entry, r, g, b);
  }

  // Whether a picture asked for is still being decoded.
  loading() {
    for (const entry of this.entries.values()) if (entry.state === 'loading') return true;
    return false;
  }

  // Settles when no picture asked for is still being decoded.
  async decoded() {
    const waiting = [...this.entries.values()].filter((e) => e.state === 'loading');
    await Promise.all(waiting.map((e) => e.decoding));
  }

  load(name) {
    const entry = { state: 'loading', bitmap: null, width: 0, height: 0, tints: new Map() };
    this.entries.set(name, entry);
    const path = `art/${name}.svg`;
    const svg = this.art[path];
    const missing = () => {
      entry.state = 'missing';
      this.log(2, `art: cannot draw "${path}"`);
    };
    if (svg === undefined) {
      missing();
      return entry;
    }
    const image = new Image();
    const url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
    entry.decoding = new Promise((done) => {
      image.onload = () => {
        entry.state = 'ready';
        entry.image = image;
        URL.revokeObjectURL(url);
        this.onReady();
        done();
      };
      image.onerror = () => {
        URL.revokeObjectURL(url);
        missing();
        done();
      };
    });
    image.src = url;
    return entry;
  }

  rasterize(entry, width, height) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.getContext('2d').drawImage(entry.image, 0, 0, width, height);
    entry.bitmap = canvas;
    entry.width = width;
    entry.height = height;
    entry.tints.clear();
  }

  // The bitmap multiplied by a colour, its transparency kept.
  tinted(entry, r, g, b) {
    const key = `${r.toFixed(3)},${g.toFixed(3)},${b.toFixed(3)}`;
    let canvas = entry.tints.get(key);
    if (canvas) return canvas;
    if (entry.tints.size >= MOST_TINTS) entry.tints.clear();
    canvas = document.createElement('canvas');
    canvas.width = entry.width;
    canvas.height = entry.height;
    const context = canvas.getContext('2d');
    context.drawImage(entry.bitmap, 0, 0);
    context.globalCompositeOperation = 'multiply';
    context.fillStyle = `rgb(${r * 255}, ${g * 255}, ${b * 255})`;
    context.fillRect(0, 0, entry.width, entry.height);
    context.globalCompositeOperation = 'destination-in';
    context.drawImage(entry.bitmap, 0, 0);
    entry.tints.set(key, canvas);
    return canvas;
  }
}

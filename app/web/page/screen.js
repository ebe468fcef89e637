// The canvas: the game's canvas (720 across and 1280 or more high, as the safe area's shape makes
// it) letterboxed into the window's safe area at the device's pixel ratio (2 at most), the
// background and the HUD's strips carried on over the whole window, and the drawing of the game's
// rows (app/web/draw_buffer.h): pictures from the art, and text in the game's font with a dark
// outline, as the desktop draws them.
import { Pictures } from './pictures.js';

export const FONT = 'Tombthumper';

// The reference screen's size (the background art's; the canvas drawn is `height` high), the columns of a row and the bits of its flags column, as the
// game gives them (app/web/draw_buffer.h); set by the first Screen.
let WIDTH, HEIGHT;
let KIND, SPRITE, X, Y, BOX_W, BOX_H, ROTATION, FLAGS, RED, GREEN, BLUE, ALPHA;
let FONT_SIZE, ALIGN, CLIP_X, CLIP_Y, CLIP_W, CLIP_H;
let FLIP_X, WRAP, CLIPPED, SHRINK;
// How a picture reaches beyond the field (app/common/bleed.h).
let BLEED_COVER, BLEED_STRETCH, BLEED_UP, BLEED_DOWN, BLEED_SIDES;

function learnLayout(layout) {
  ({ width: WIDTH, height: HEIGHT } = layout);
  const c = layout.columns;
  [KIND, SPRITE, X, Y, BOX_W, BOX_H, ROTATION, FLAGS, RED, GREEN, BLUE, ALPHA] = [c.kind, c.sprite,
    c.x, c.y, c.boxWidth, c.boxHeight, c.rotation, c.flags, c.red, c.green, c.blue, c.alpha];
  [FONT_SIZE, ALIGN, CLIP_X, CLIP_Y, CLIP_W, CLIP_H] = [c.fontSize, c.align, c.clipX, c.clipY,
    c.clipWidth, c.clipHeight];
  const f = layout.flags;
  [FLIP_X, WRAP, CLIPPED, SHRINK] = [f.flipX, f.wrap, f.clipped, f.shrink];
  [BLEED_COVER, BLEED_STRETCH, BLEED_UP, BLEED_DOWN, BLEED_SIDES] = [f.bleedCover, f.bleedStretch,
    f.bleedUp, f.bleedDown, f.bleedSides];
}

const MOST_WRAPPED = 256;
const BARS = 'rgb(14, 10, 20)'; // beside a letterboxed field: the night's ink
const FIRST_FRAME_WAIT = 1500; // ms from the start of the page's loading
// Canvas pixels per CSS pixel at most: a phone at 3 draws 2.25 times the pixels of 2 for a
// picture that looks the same at arm's length, and the drawing is most of a frame's cost there.
const MOST_RATIO = 2;

export class Screen {
  constructor(canvas, game, art, log) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: false });
    this.game = game;
    this.layout = JSON.parse(game.UTF8ToString(game._tt_draw_layout()));
    learnLayout(this.layout);
    this.stride = this.layout.stride;
    this.names = new Map(); // art id -> name
    this.wrapped = new Map(); // text layout cache
    this.dirty = true; // the next frame is drawn even when the game's rows did not change
    this.shown = false; // a frame has been drawn
    this.pictures = new Pictures(art, log, () => (this.dirty = true));
    this.height = HEIGHT; // of the canvas drawn
    this.resize();
    window.addEventListener('resize', () => this.resize());
  }

  // The screen's safe area (clear of notches and rounded corners), in CSS pixels from each edge.
  static insets() {
    const probe = document.getElementById('safe-area');
    if (!probe) return { top: 0, right: 0, bottom: 0, left: 0 };
    const style = getComputedStyle(probe);
    const px = (name) => parseFloat(style.getPropertyValue(name)) || 0;
    return { top: px('padding-top'), right: px('padding-right'), bottom: px('padding-bottom'),
      left: px('padding-left') };
  }

  // Tells the game the shape of the safe area, which its canvas follows.
  static tellShape(game) {
    const inset = Screen.insets();
    game._tt_screen(Math.max(1, window.innerWidth - inset.left - inset.right),
      Math.max(1, window.innerHeight - inset.top - inset.bottom));
  }

  resize() {
    Screen.tellShape(this.game);
    const ratio = Math.min(window.devicePixelRatio || 1, MOST_RATIO);
    this.canvas.width = Math.max(1, Math.round(window.innerWidth * ratio));
    this.canvas.height = Math.max(1, Math.round(window.innerHeight * ratio));
    const inset = Screen.insets();
    this.safe = {
      x: inset.left * ratio,
      y: inset.top * ratio,
      width: Math.max(1, this.canvas.width - (inset.left + inset.right) * ratio),
      height: Math.max(1, this.canvas.height - (inset.top + inset.bottom) * ratio),
      ratio,
    };
    this.place();
  }

  // The canvas drawn, fitted into the safe area.
  place() {
    const safe = this.safe;
    const ratio = safe.ratio;
    const scale = Math.min(safe.width / WIDTH, safe.height / this.height);
    const width = Math.round(WIDTH * scale);
    const height = Math.round(this.height * scale);
    this.field = {
      x: Math.floor(safe.x + (safe.width - width) / 2),
      y: Math.floor(safe.y + (safe.height - height) / 2),
      width,
      height,
      scale: width / WIDTH,
      ratio,
    };
    this.dirty = true;
    this.onPlaced?.();
  }

  // A point of the window (CSS pixels) as a point of the field, held inside it.
  toField(clientX, clientY) {
    const f = this.field;
    const x = ((clientX * f.ratio - f.x) / f.width) * WIDTH;
    const y = ((clientY * f.ratio - f.y) / f.height) * this.height;
    return { x: Math.min(Math.max(x, 0), WIDTH), y: Math.min(Math.max(y, 0), this.height) };
  }

  // Whether the frame may be drawn: the first one waits (a moment at most) for its pictures, so
  // that the page never shows a menu without them.
  ready() {
    if (this.shown) return true;
    const rows = this.rows();
    for (let at = 0; at < rows.length; at += this.stride) {
      if (rows[at + KIND] === 0)
        this.pictures.get(this.nameOf(rows[at + SPRITE]), 1, 1, 1, 1, 1);
    }
    return !this.pictures.loading() || performance.now() > FIRST_FRAME_WAIT;
  }

  rows() {
    const game = this.game;
    return new Float32Array(game.HEAPF32.buffer, game._tt_rows(), game._tt_row_count() * this.stride);
  }

  draw() {
    this.dirty = false;
    this.shown = true;
    const game = this.game;
    const height = game._tt_canvas_height();
    if (height !== this.height) {
      this.height = height;
      this.place();
    }
    const c = this.context;
    const f = this.field;
    const count = game._tt_row_count();
    const rows = this.rows();
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.fillStyle = BARS;
    c.fillRect(0, 0, this.canvas.width, this.canvas.height);
    c.save();
    c.beginPath();
    c.rect(f.x, f.y, f.width, f.height);
    c.clip();
    c.fillStyle = 'rgb(18, 22, 30)';
    c.fillRect(f.x, f.y, f.width, f.height);
    for (let i = 0; i < count; ++i) {
      const at = i * this.stride;
      if (rows[at + ALPHA] <= 0) continue;
      const bleed = rows[at + FLAGS] & (BLEED_COVER | BLEED_STRETCH | BLEED_UP | BLEED_DOWN | BLEED_SIDES);
      if (bleed) {
        c.restore();
        this.drawBleed(rows, at, bleed);
        c.save();
        c.beginPath();
        c.rect(f.x, f.y, f.width, f.height);
        c.clip();
        if (bleed & (BLEED_COVER | BLEED_STRETCH)) continue;
      }
      const clipped = rows[at + FLAGS] & CLIPPED;
      if (clipped) {
        c.save();
        c.beginPath();
        c.rect(f.x + rows[at + CLIP_X] * f.scale, f.y + rows[at + CLIP_Y] * f.scale,
          rows[at + CLIP_W] * f.scale, rows[at + CLIP_H] * f.scale);
        c.clip();
      }
      if (rows[at + KIND] === 1) this.drawText(rows, at, i);
      else this.drawPicture(rows, at);
      if (clipped) c.restore();
    }
    c.restore();
  }

  nameOf(id) {
    let name = this.names.get(id);
    if (name === undefined) {
      name = this.game.UTF8ToString(this.game._tt_sprite_name(id));
      this.names.set(id, name);
    }
    return name;
  }

  // What a picture shows beyond the field: the whole window (its shape kept or stretched), or its
  // outer rows and columns carried on to the window's edges.
  drawBleed(rows, at, bleed) {
    const c = this.context;
    const f = this.field;
    const W = this.canvas.width;
    const H = this.canvas.height;
    const name = this.nameOf(rows[at + SPRITE]);
    const tint = [rows[at + RED], rows[at + GREEN], rows[at + BLUE]];
    c.globalAlpha = Math.min(rows[at + ALPHA], 1);
    if (bleed & (BLEED_COVER | BLEED_STRETCH)) {
      let box = { x: 0, y: 0, w: W, h: H };
      if (bleed & BLEED_COVER) {
        const scale = Math.max(W / WIDTH, H / HEIGHT);
        box = { x: (W - WIDTH * scale) / 2, y: (H - HEIGHT * scale) / 2, w: WIDTH * scale,
          h: HEIGHT * scale };
      }
      const bitmap = this.pictures.get(name, box.w, box.h, ...tint);
      if (bitmap) c.drawImage(bitmap, box.x, box.y, box.w, box.h);
      c.globalAlpha = 1;
      return;
    }
    const w = rows[at + BOX_W] * f.scale;
    const h = rows[at + BOX_H] * f.scale;
    const bitmap = w >= 0.5 && h >= 0.5 ? this.pictures.get(name, w, h, ...tint) : null;
    if (!bitmap) {
      c.globalAlpha = 1;
      return;
    }
    const x = f.x + rows[at + X] * f.scale - w / 2;
    const y = f.y + rows[at + Y] * f.scale - h / 2;
    const right = x + w;
    const bottom = y + h;
    const bw = bitmap.width;
    const bh = bitmap.height;
    // Rows and columns one pixel in: the outermost may be only partly covered by the picture.
    const first = Math.min(1, bw - 1);
    const lastX = Math.max(0, bw - 2);
    const topRow = Math.min(1, bh - 1);
    const lastY = Math.max(0, bh - 2);
    const carry = (sx, sy, sw, sh, dx, dy, dw, dh) => {
      if (dw > 0 && dh > 0) c.drawImage(bitmap, sx, sy, sw, sh, dx, dy, dw, dh);
    };
    const up = bleed & BLEED_UP;
    const down = bleed & BLEED_DOWN;
    if (up) carry(0, topRow, bw, 1, x, 0, w, y);
    if (down) carry(0, lastY, bw, 1, x, bottom, w, H - bottom);
    if (bleed & BLEED_SIDES) {
      carry(first, 0, 1, bh, 0, y, x, h);
      carry(lastX, 0, 1, bh, right, y, W - right, h);
      if (up) {
        carry(first, topRow, 1, 1, 0, 0, x, y);
        carry(lastX, topRow, 1, 1, right, 0, W - right, y);
      }
      if (down) {
        carry(first, lastY, 1, 1, 0, bottom, x, H - bottom);
        carry(lastX, lastY, 1, 1, right, bottom, W - right, H - bottom);
      }
    }
    c.globalAlpha = 1;
  }

  drawPicture(rows, at) {
    const f = this.field;
    const w = rows[at + BOX_W] * f.scale;
    const h = rows[at + BOX_H] * f.scale;
    if (w < 0.5 || h < 0.5) return;
    const bitmap = this.pictures.get(this.nameOf(rows[at + SPRITE]), w, h, rows[at + RED],
      rows[at + GREEN], rows[at + BLUE]);
    if (!bitmap) return;
    const c = this.context;
    const x = f.x + rows[at + X] * f.scale;
    const y = f.y + rows[at + Y] * f.scale;
    const flip = rows[at + FLAGS] & FLIP_X ? -1 : 1;
    const turn = (rows[at + ROTATION] * Math.PI) / 180;
    const cos = Math.cos(turn);
    const sin = Math.sin(turn);
    c.globalAlpha = Math.min(rows[at + ALPHA], 1);
    c.setTransform(cos * flip, sin * flip, -sin, cos, x, y);
    c.drawImage(bitmap, -w / 2, -h / 2, w, h);
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
  }

  // Text in its box: centred vertically, aligned left, centre or right, broken into lines as
  // wide as the box when it wraps, drawn smaller where it would overrun a box that asks for it.
  drawText(rows, at, row) {
    const text = this.game.UTF8ToString(this.game._tt_row_text(row));
    if (!text) return;
    const f = this.field;
    const c = this.context;
    const flags = rows[at + FLAGS];
    const boxW = rows[at + BOX_W] * f.scale;
    let size = Math.min(Math.max(Math.round(rows[at + FONT_SIZE] * f.scale), 6), 400);
    c.font = `${size}px "${FONT}", sans-serif`;
    if (flags & SHRINK && !(flags & WRAP)) {
      const width = c.measureText(text).width;
      if (width > boxW) {
        size = Math.max(Math.floor((size * boxW) / width), 1);
        c.font = `${size}px "${FONT}", sans-serif`;
      }
    }
    const left = f.x + rows[at + X] * f.scale - boxW / 2;
    const align = rows[at + ALIGN];
    c.textAlign = align === 0 ? 'left' : align === 2 ? 'right' : 'center';
    c.textBaseline = 'middle';
    const lines = flags & WRAP ? this.wrap(text, size, boxW) : [text];
    const x = align === 0 ? left : align === 2 ? left + boxW : left + boxW / 2;
    const metrics = c.measureText(text);
    const lineHeight = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent || size * 1.2;
    let y = f.y + rows[at + Y] * f.scale - ((lines.length - 1) * lineHeight) / 2;
    const outline = Math.max(1, 2 * f.scale);
    c.globalAlpha = Math.min(rows[at + ALPHA], 1);
    const color = `rgb(${rows[at + RED] * 255}, ${rows[at + GREEN] * 255}, ${rows[at + BLUE] * 255})`;
    for (const line of lines) {
      c.fillStyle = 'rgb(20, 16, 24)';
      c.fillText(line, x - outline, y);
      c.fillText(line, x + outline, y);
      c.fillText(line, x, y - outline);
      c.fillText(line, x, y + outline);
      c.fillStyle = color;
      c.fillText(line, x, y);
      y += lineHeight;
    }
    c.globalAlpha = 1;
  }

  // The lines of `text` broken at spaces (and at its own line breaks) to fit `width`.
  wrap(text, size, width) {
    const key = `${size}|${Math.round(width)}|${text}`;
    let lines = this.wrapped.get(key);
    if (lines) return lines;
    lines = [];
    for (const paragraph of text.split('\n')) {
      let line = '';
      for (const word of paragraph.split(' ')) {
        const tried = line ? `${line} ${word}` : word;
        if (line && this.context.measureText(tried).width > width) {
          lines.push(line);
          line = word;
        } else {
          line = tried;
        }
      }
      lines.push(line);
    }
    if (this.wrapped.size >= MOST_WRAPPED) this.wrapped.clear();
    this.wrapped.set(key, lines);
    return lines;
  }
}

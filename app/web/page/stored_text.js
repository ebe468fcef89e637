// The save's text as bytes and back, for the game, which reads and writes its save as bytes.
// Every JavaScript string comes back as it went: a NUL stays, and so does a lone surrogate (as
// text damaged by hand may hold), which the usual UTF-8 encoders would replace; it is written as
// the three bytes of its code point. Bytes that are not such UTF-8 read as U+FFFD.

export function toBytes(text) {
  const out = new Uint8Array(text.length * 3);
  let n = 0;
  for (let i = 0; i < text.length; ++i) {
    let c = text.charCodeAt(i);
    const next = text.charCodeAt(i + 1);
    if (c >= 0xd800 && c < 0xdc00 && next >= 0xdc00 && next < 0xe000) {
      c = 0x10000 + ((c - 0xd800) << 10) + (next - 0xdc00);
      ++i;
    }
    if (c < 0x80) {
      out[n++] = c;
    } else if (c < 0x800) {
      out[n++] = 0xc0 | (c >> 6);
      out[n++] = 0x80 | (c & 63);
    } else if (c < 0x10000) {
      out[n++] = 0xe0 | (c >> 12);
      out[n++] = 0x80 | ((c >> 6) & 63);
      out[n++] = 0x80 | (c & 63);
    } else {
      out[n++] = 0xf0 | (c >> 18);
      out[n++] = 0x80 | ((c >> 12) & 63);
      out[n++] = 0x80 | ((c >> 6) & 63);
      out[n++] = 0x80 | (c & 63);
    }
  }
  return out.subarray(0, n);
}

// The code point of the sequence of `length` bytes at `at`, or -1 when it is not one.
function codePoint(bytes, at, length) {
  if (at + length > bytes.length) return -1;
  let c = bytes[at] & [0, 0x7f, 0x1f, 0x0f, 0x07][length];
  for (let k = 1; k < length; ++k) {
    const b = bytes[at + k];
    if ((b & 0xc0) !== 0x80) return -1;
    c = (c << 6) | (b & 63);
  }
  const least = [0, 0, 0x80, 0x800, 0x10000][length];
  return c < least || c > 0x10ffff ? -1 : c;
}

export function fromBytes(bytes) {
  const units = [];
  let text = '';
  for (let i = 0; i < bytes.length;) {
    const b = bytes[i];
    const length = b < 0x80 ? 1 : b >= 0xc0 && b < 0xe0 ? 2 : b >= 0xe0 && b < 0xf0 ? 3 : b >= 0xf0 && b < 0xf8 ? 4 : 0;
    const c = length ? codePoint(bytes, i, length) : -1;
    if (c < 0) {
      units.push(0xfffd);
      ++i;
    } else if (c >= 0x10000) {
      units.push(0xd800 + ((c - 0x10000) >> 10), 0xdc00 + ((c - 0x10000) & 1023));
      i += length;
    } else {
      units.push(c);
      i += length;
    }
    if (units.length >= 8192) text += String.fromCharCode(...units.splice(0));
  }
  return text + String.fromCharCode(...units);
}

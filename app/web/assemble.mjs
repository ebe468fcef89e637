// Puts the page together in a folder of static files: the page's own files, the game's data
// as data.json (levels, tuning, layouts) and art.json (the SVG art), the icons made from the
// game's art, and the offline worker with the list of every file. The compiled game and the
// font are already there (tools/build-web).
//
//   node app/web/assemble.mjs DATA_DIR PAGE_DIR OUT_DIR
import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';

const [dataDir, pageDir, outDir] = process.argv.slice(2);
if (!outDir) {
  console.error('usage: node app/web/assemble.mjs DATA_DIR PAGE_DIR OUT_DIR');
  process.exit(2);
}

function filesUnder(folder) {
  return readdirSync(folder, { recursive: true })
    .map((name) => join(folder, name))
    .filter((path) => statSync(path).isFile())
    .sort();
}

// Every file under `folder` whose path (from dataDir) passes `keep`, as {path: text}.
function bundle(keep) {
  const texts = {};
  for (const path of filesUnder(dataDir)) {
    const name = relative(dataDir, path).split('\\').join('/');
    if (keep(name)) texts[name] = readFileSync(path, 'utf8');
  }
  return JSON.stringify(texts);
}

// The icon: the first zombie on the field's night colour, as a square the launcher may round.
function writeIcons() {
  const zombie = readFileSync(join(dataDir, 'art/zombie1/walk.svg'), 'utf8')
    .replace(/<\?xml[^>]*>\s*/, '')
    .replace(/<svg[^>]*>/, (tag) => tag.replace(/\s(width|height)="[^"]*"/g, '')
      .replace('<svg', '<svg x="64" y="48" width="384" height="416"'));
  const icon = '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" ' +
    'viewBox="0 0 512 512"><rect width="512" height="512" fill="#12161e"/>' +
    '<ellipse cx="256" cy="440" rx="150" ry="28" fill="#000" opacity="0.35"/>' + zombie + '</svg>';
  mkdirSync(join(outDir, 'icons'), { recursive: true });
  const svg = join(outDir, 'icons/icon.svg');
  writeFileSync(svg, icon);
  for (const size of [192, 512])
    execFileSync('rsvg-convert', ['-w', `${size}`, '-h', `${size}`, '-o',
      join(outDir, `icons/icon-${size}.png`), svg]);
}

mkdirSync(outDir, { recursive: true });
for (const path of filesUnder(pageDir)) copyFileSync(path, join(outDir, relative(pageDir, path)));
writeFileSync(join(outDir, 'data.json'), bundle((name) => !name.startsWith('art/')));
writeFileSync(join(outDir, 'art.json'), bundle((name) => name.startsWith('art/') && name.endsWith('.svg')));
writeIcons();

const cached = filesUnder(outDir)
  .map((path) => relative(outDir, path).split('\\').join('/'))
  .filter((name) => name !== 'sw.js' && name !== 'icons/icon.svg');
const version = createHash('sha256');
for (const name of cached) version.update(name).update(readFileSync(join(outDir, name)));
const worker = readFileSync(join(pageDir, 'sw.js'), 'utf8')
  .replace('@VERSION@', version.digest('hex').slice(0, 16))
  .replace('@FILES@', cached.map((name) => `'${name}'`).join(', '));
writeFileSync(join(outDir, 'sw.js'), worker);
console.log(`assembled ${cached.length + 1} files in ${outDir}`);

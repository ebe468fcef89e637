// Puts the page together in a folder of static files: the page's own files, the game's data
// as data.json (levels, tuning, layouts) and art.json (the SVG art), the icons made from the
// game's icon, and the offline worker with the list of every file. The compiled game and the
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

// The game's icon, as the launcher's pictures.
function writeIcons() {
  mkdirSync(join(outDir, 'icons'), { recursive: true });
  for (const size of [192, 512])
    execFileSync('rsvg-convert', ['-w', `${size}`, '-h', `${size}`, '-o',
      join(outDir, `icons/icon-${size}.png`), join(dataDir, 'art/icon.svg')]);
}

mkdirSync(outDir, { recursive: true });
for (const path of filesUnder(pageDir)) copyFileSync(path, join(outDir, relative(pageDir, path)));
writeFileSync(join(outDir, 'data.json'),
  bundle((name) => !name.startsWith('art/') && !name.startsWith('fonts/')));
writeFileSync(join(outDir, 'art.json'), bundle((name) => name.startsWith('art/') && name.endsWith('.svg')));
writeIcons();

const cached = filesUnder(outDir)
  .map((path) => relative(outDir, path).split('\\').join('/'))
  .filter((name) => name !== 'sw.js');
const version = createHash('sha256');
for (const name of cached) version.update(name).update(readFileSync(join(outDir, name)));
const worker = readFileSync(join(pageDir, 'sw.js'), 'utf8')
  .replace('@VERSION@', version.digest('hex').slice(0, 16))
  .replace('@FILES@', cached.map((name) => `'${name}'`).join(', '));
writeFileSync(join(outDir, 'sw.js'), worker);
console.log(`assembled ${cached.length + 1} files in ${outDir}`);

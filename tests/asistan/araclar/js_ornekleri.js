// Writes js_ornekleri.inc: numbers and the texts a browser's own number rules give for them
// (toFixed(2), Math.round, parseFloat), and the tools' display text (sayi) worked out over
// Number's shortest decimal text. Run with node once when the rows are to change:
//   node tests/asistan/araclar/js_ornekleri.js > tests/asistan/araclar/js_ornekleri.inc
'use strict';

function birArtir(s) {
  const a = s.split('');
  for (let i = a.length - 1; i >= 0; --i) {
    if (a[i] === '9') { a[i] = '0'; continue; }
    a[i] = String.fromCharCode(a[i].charCodeAt(0) + 1);
    return a.join('');
  }
  return '1' + a.join('');
}

function duzRakamlar(x) {
  // Number's shortest round-trip digits, exponent expanded.
  let s = Math.abs(x).toExponential().replace('+', '');
  let [m, e] = s.split('e');
  const us = parseInt(e, 10);
  const r = m.replace('.', '');
  const nokta = us + 1;
  if (nokta <= 0) return ['0', '0'.repeat(-nokta) + r];
  if (nokta >= r.length) return [r + '0'.repeat(nokta - r.length), ''];
  return [r.slice(0, nokta), r.slice(nokta)];
}

// Shortest digits: toExponential() without an argument gives as many digits as needed.
function sayi(x, b) {
  if (!isFinite(x) || x === 0) x = 0;
  let [tam, kesir] = x === 0 ? ['0', ''] : duzRakamlar(x);
  if (kesir.length > b) {
    const yukari = kesir.charCodeAt(b) - 48 >= 5;
    kesir = kesir.slice(0, b);
    if (yukari) {
      const a = birArtir(tam + kesir);
      tam = a.slice(0, a.length - b);
      kesir = b > 0 ? a.slice(a.length - b) : '';
    }
  } else {
    kesir = kesir.padEnd(b, '0');
  }
  tam = tam.replace(/^0+(?=\d)/, '');
  const g = tam.replace(/\B(?=(\d{3})+(?!\d))/g, '.');
  return (x < 0 ? '-' : '') + g + (b > 0 ? ',' + kesir : '');
}

// A fixed seed so the rows come out the same every run.
let tohum = 20261228;
function rastgele() {
  tohum = (tohum * 1103515245 + 12345) % 2147483648;
  return tohum / 2147483648;
}

const sayilar = [0, -0, 0.005, 0.015, 0.025, 0.125, 0.375, 1.005, 1.045, 1.255, 2.675, -2.675, 8.345,
  10.235, 99.995, 999.995, 1234.5, 1234567.891, 0.1 + 0.2, 1.1, 12.341, 1e-7, 123456789012.345, 5e20, -0.001];
for (let i = 0; i < 120; ++i) {
  const kuvvet = Math.floor(rastgele() * 8);
  const x = Math.round(rastgele() * Math.pow(10, kuvvet) * 1000) / 1000 * (rastgele() < 0.2 ? -1 : 1);
  sayilar.push(x);
}
for (let i = 0; i < 80; ++i)
  sayilar.push(Math.floor(rastgele() * 100000) / 1000 + 0.005 * (i % 2));

const yaz = (s) => JSON.stringify(s);
const satirlar = [];
for (const x of sayilar) {
  const metin = Object.is(x, -0) ? '-0' : String(x);
  satirlar.push(`{${yaz(metin)}, ${yaz(x.toFixed(2))}, ${Math.round(x).toPrecision(17)}, ` +
                `${yaz(sayi(x, 2))}, ${yaz(sayi(x, 4))}, ${yaz(sayi(x, 0))}},`);
}
const metinler = ['  -.5e1x', 'x1', '12,5', '.5', '5.', '2e3', '1e', '1e+', '-', '+7', '  7abc', '0x10', '1_000',
  'Infinityx', '-Infinity', '\u00a012', '\ufeff3.25', '00012.50', '1.2.3', '.e1', '4.e2', '9'.repeat(400)];
const okumalar = metinler.map((m) => {
  const d = parseFloat(m);
  return `{u${yaz(m)}, ${isNaN(d) ? 'kYok' : isFinite(d) ? d.toPrecision(17) : d > 0 ? 'kSonsuz' : '-kSonsuz'}},`;
});
console.log('// Written by js_ornekleri.js: the shortest text of a number, toFixed(2), Math.round, sayi 2/4/0 decimals.');
console.log('const JsOrnek kJsOrnekleri[] = {\n' + satirlar.join('\n') + '\n};');
console.log('// parseFloat of typed texts.');
console.log('const JsOkuma kJsOkumalari[] = {\n' + okumalar.join('\n') + '\n};');

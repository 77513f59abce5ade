// The page's fixed texts in the program's language. The page carries the design's texts; each
// state names the program's language ("lang"), and when that is not the language of the texts
// shown, the program's texts are fetched from /texts.json and put in place: elements marked
// data-text="key" at once, the others by the page's drawing through tx() and periodName().
"use strict";
const pageTexts = { lang: "zh", texts: null, periods: null, asked: null };

// The text under `key`, "%1", "%2" … filled with the values; `design` until the program's
// texts have come.
function tx(key, design, ...values) {
  let text = (pageTexts.texts && pageTexts.texts[key] !== undefined) ? pageTexts.texts[key] : design;
  values.forEach((v, i) => { text = text.split("%" + (i + 1)).join(String(v)); });
  return text;
}
// The name of the state's period in the program's language.
function periodName(state) {
  if (!state.periodText) return "";
  const name = pageTexts.periods && pageTexts.periods[state.period - 1];
  return name || state.periodText;
}
// Fetches the program's texts when `lang` differs from those shown, then redraws with `redraw`.
function followTexts(lang, redraw) {
  if (!lang || lang === pageTexts.lang || lang === pageTexts.asked) return;
  pageTexts.asked = lang;
  fetchTexts(redraw);
}
// Fetches the program's texts now (a page that shows texts before its first state).
function fetchTexts(redraw) {
  fetch("/texts.json", { cache: "no-store" })
    .then((answer) => answer.json())
    .then((body) => {
      pageTexts.asked = null;
      pageTexts.lang = body.lang;
      pageTexts.texts = body.texts || {};
      pageTexts.periods = body.periods || [];
      document.documentElement.lang = body.lang;
      document.querySelectorAll("[data-text]").forEach((el) => {
        const text = pageTexts.texts[el.dataset.text];
        if (text !== undefined) el.textContent = text;
      });
      const title = pageTexts.texts[document.documentElement.dataset.title];
      if (title !== undefined) document.title = title;
      if (redraw) redraw();
    })
    .catch(() => { pageTexts.asked = null; });
}

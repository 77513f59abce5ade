#pragma once

#include <QByteArray>

// The fixed texts of the feed's pages in the interface's language. The pages carry the design's
// texts and fetch these (/texts.json) whenever the language tag in the state differs from the
// language their texts are in, so a change of language reaches an open page at once.
namespace pagetexts {

// "zh" for the design's texts, else the tag of the translation installed ("en").
QByteArray language();
// {"lang": …, "texts": {key: text}, "periods": [name of period 1, …]}: every page's texts,
// translated now.
QByteArray json();

} // namespace pagetexts

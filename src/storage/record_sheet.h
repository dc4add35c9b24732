#pragma once
// The certificate of a test record: the record's texts (the form, its displays and its history)
// gathered for the page layout. The window and skytorq-certificate print through it alike.

#include <vector>

#include "bench/bench.h"
#include "certificate/certificate_layout.h"
#include "storage/record_summary.h"

namespace recordsheet {

// `history` holds the rows as the history keeps them; `language` is 0 Italian, 1 English. The
// document's title is the record's name, or the bench's fixed title when the record has none.
certificate::Sheet sheetOf(const Bench& bench, const RecordDisplays& shown, std::vector<QByteArray> history,
                           int language);

// The record's drone weight in grams (its PesoDrone), 0 when it holds no number.
double droneWeight(const RecordDisplays& shown);

} // namespace recordsheet

#pragma once
// The rows of a spreadsheet file made on several threads. Consecutive rows are cut into chunks;
// worker threads each take the next chunk and make its bytes, never more than a few chunks
// ahead of the file, while the calling thread hands the chunks to the file's writer strictly in
// order. The file is the same, byte for byte, as the rows written one after the other.
#include "common/core/SpreadsheetExport.h"

#include <QByteArray>
#include <functional>

namespace SpreadsheetExport {
// Makes the rows of one chunk into `rows`, on a worker thread; `scratch` is that worker's own
// memory, kept from chunk to chunk. False (or an exception) fails the file.
using MakeChunk = std::function<bool(int chunk, RowWriter &rows, QByteArray &scratch)>;

// Writes the rows of chunks 0 to count - 1 through `w`, in order, made on up to `threads`
// threads (at least one). False when a chunk could not be made or the writer stopped (a full
// disk): the workers then take no further chunk. Every thread is joined before it returns.
bool writeChunks(Writer &w, const QVector<ExportHeader> &headers, int count, int threads,
                 const MakeChunk &make);
// The most chunks made and not yet written at any time during a writeChunks of `threads`
// threads: what bounds its memory.
constexpr int chunksAhead(int threads) { return 2 * threads; }
} // namespace SpreadsheetExport

/*
 * Fills and hands over pieces until the rest fits: from empty, 2050 bytes leave 3.
 */
#include "common/piece_buffer.h"

void PieceBuffer::appendAcrossPieces(std::string_view text) {
  while (size_ + text.size() > pieceSize) {
    const std::size_t room = pieceSize - size_;
    store(text.substr(0, room), room);
    text.remove_prefix(room);
    handOver();
  }
  store(text, text.size());
}

/*
 * Encodes a stereo track as an in-memory Ogg Vorbis stream using libvorbis and libogg. The encoder
 * is set up for a nominal bit rate, and then rate management is switched off so that it runs as
 * variable bit rate. The three headers are flushed onto pages of their own. All audio is then
 * encoded into stored packets first, and only afterwards fed back into the stream, with a flush at
 * each even share of the total bytes, so the audio spreads over the requested number of pages.
 * Every library state is cleared before the bytes are returned.
 */
#include "ogg_encode.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace synth {

namespace {

// Copies the header and then the body at once, because an `ogg_page` points into the stream's own
// buffers, which later calls may reuse.
void append(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

std::vector<uint8_t> encodeVorbis(const Track& track, long nominalBitrate, const std::string& title, size_t audioPages) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_setup_managed(&info, 2, track.rate, -1, nominalBitrate, -1) != 0 ||
      vorbis_encode_ctl(&info, OV_ECTL_RATEMANAGE2_SET, nullptr) != 0 || vorbis_encode_setup_init(&info) != 0) {
    // Only `info` has been initialised at this point, so it is the only state cleared.
    vorbis_info_clear(&info);
    throw std::runtime_error("the Vorbis encoder refused its settings");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x5A454C4D); // a fixed serial number keeps the build reproducible

  std::vector<uint8_t> out;
  ogg_page oggPage;
  ogg_packet packet;
  {
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    // The headers end on a page of their own, so audio starts on a fresh page.
    while (ogg_stream_flush(&stream, &oggPage) != 0) append(out, oggPage);
  }

  // Encode first and lay out the pages afterwards, so the audio can be spread evenly over them.
  struct Packet {
    std::vector<unsigned char> bytes;
    ogg_int64_t granule, number;
    bool last;
  };
  std::vector<Packet> packets;
  size_t audioBytes = 0;
  const size_t total = track.frames();
  constexpr size_t chunk = 4096;
  size_t done = 0;
  bool ended = false;
  // The loop runs until a packet marked as end of stream arrives. Once all samples and the end
  // signal have been given, another pass without that packet throws instead of looping forever.
  while (packets.empty() || !packets.back().last) {
    if (done < total) {
      const size_t n = std::min(chunk, total - done);
      // Samples are fed 4096 frames at a time into the encoder's separate left and right float
      // buffers.
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i) {
        buffer[0][i] = track.left[done + i];
        buffer[1][i] = track.right[done + i];
      }
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
      done += n;
    } else if (!ended) {
      vorbis_analysis_wrote(&dsp, 0); // end of stream
      ended = true;
    } else {
      throw std::runtime_error("the Vorbis encoder never ended its stream");
    }
    // Blocks and packets are drained after every write, so the packet list grows as the audio is
    // fed in.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        // The packet data is copied because libvorbis reuses that memory on the next call.
        packets.push_back({std::vector<unsigned char>(packet.packet, packet.packet + packet.bytes), packet.granulepos,
                           packet.packetno, packet.e_o_s != 0});
        audioBytes += static_cast<size_t>(packet.bytes);
      }
    }
  }

  size_t sent = 0;
  // `pageNumber` is one more than the number of audio flushes so far, and it sets the next byte
  // threshold.
  size_t pageNumber = 1;
  for (Packet& p : packets) {
    ogg_packet op{};
    op.packet = p.bytes.data();
    op.bytes = static_cast<long>(p.bytes.size());
    op.granulepos = p.granule;
    op.packetno = p.number;
    op.e_o_s = p.last ? 1 : 0;
    ogg_stream_packetin(&stream, &op);
    sent += p.bytes.size();
    // A flush happens once the bytes sent reach `pageNumber` shares of `audioBytes / audioPages`.
    // With 800000 bytes over 49 pages, the first flush comes after about 16327 bytes. The final
    // packet always flushes.
    if (p.last || sent * audioPages >= pageNumber * audioBytes) {
      // Fill pages without the usual 4 kB limit; only the 255 lacing values of a page bound them.
      while (ogg_stream_flush_fill(&stream, &oggPage, 1 << 30) != 0) append(out, oggPage);
      ++pageNumber;
    }
  }

  // States are cleared in the reverse of the order they were set up.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

} // namespace synth

#include "ogg_encode.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace synth {

namespace {

void append(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

std::vector<uint8_t> encodeVorbis(const Track& track, long nominalBitrate, const std::string& title) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_setup_managed(&info, 2, track.rate, -1, nominalBitrate, -1) != 0 ||
      vorbis_encode_ctl(&info, OV_ECTL_RATEMANAGE2_SET, nullptr) != 0 || vorbis_encode_setup_init(&info) != 0) {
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
  ogg_page page;
  ogg_packet packet;
  {
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    // The headers end on a page of their own, so audio starts on a fresh page.
    while (ogg_stream_flush(&stream, &page) != 0) append(out, page);
  }

  const size_t total = track.frames();
  constexpr size_t chunk = 4096;
  size_t done = 0;
  bool finished = false, ended = false;
  while (!finished) {
    if (done < total) {
      const size_t n = std::min(chunk, total - done);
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
      break;
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          append(out, page);
          if (ogg_page_eos(&page)) finished = true;
        }
      }
    }
  }

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

} // namespace synth

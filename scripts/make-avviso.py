#!/usr/bin/env python3
"""Generates the schedule's alert sound "Avviso.mp3": three short rising beeps.

Uses only the GStreamer libraries the program already needs (gstreamer1.0-plugins-base for the
tone, gstreamer1.0-plugins-good for the MP3 encoder), through ctypes, so no extra tool is
required. The result is committed in src/schedule/resources/Avviso.mp3; run this script again
only to change the sound:

    python3 scripts/make-avviso.py src/schedule/resources/Avviso.mp3
"""
import ctypes
import sys

GST_STATE_NULL = 1
GST_STATE_PLAYING = 4
GST_MESSAGE_EOS = 1 << 0
GST_MESSAGE_ERROR = 1 << 1
GST_CLOCK_TIME_NONE = ctypes.c_uint64(-1)


def main(out):
    gst = ctypes.CDLL("libgstreamer-1.0.so.0")
    gst.gst_init(None, None)
    gst.gst_parse_launch.restype = ctypes.c_void_p
    gst.gst_parse_launch.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
    gst.gst_element_set_state.argtypes = [ctypes.c_void_p, ctypes.c_int]
    gst.gst_element_get_bus.restype = ctypes.c_void_p
    gst.gst_element_get_bus.argtypes = [ctypes.c_void_p]
    gst.gst_bus_timed_pop_filtered.restype = ctypes.c_void_p
    gst.gst_bus_timed_pop_filtered.argtypes = [ctypes.c_void_p, ctypes.c_uint64, ctypes.c_int]

    # Three beeps of 0.15 s at 880 Hz, one every 0.25 s: fifteen buffers of 0.05 s at
    # 44100 Hz, mono.
    pipeline_text = ("audiotestsrc wave=ticks freq=880 volume=0.6 tick-interval=250000000 "
                     "sine-periods-per-tick=132 num-buffers=15 samplesperbuffer=2205 "
                     "! audio/x-raw,rate=44100,channels=1 ! audioconvert "
                     "! lamemp3enc target=bitrate bitrate=64 ! id3v2mux "
                     "! filesink location=\"%s\"" % out)
    error = ctypes.c_void_p()
    pipeline = gst.gst_parse_launch(pipeline_text.encode(), ctypes.byref(error))
    if not pipeline or error.value:
        sys.exit("make-avviso: the GStreamer pipeline cannot be built "
                 "(gstreamer1.0-plugins-base and -good are needed)")
    gst.gst_element_set_state(pipeline, GST_STATE_PLAYING)
    bus = gst.gst_element_get_bus(pipeline)
    msg = gst.gst_bus_timed_pop_filtered(bus, GST_CLOCK_TIME_NONE,
                                         GST_MESSAGE_EOS | GST_MESSAGE_ERROR)
    gst.gst_element_set_state(pipeline, GST_STATE_NULL)
    # GstMessage begins with a GstMiniObject (64 bytes on 64-bit), then its type.
    kind = ctypes.c_int.from_address(msg + 64).value if msg else GST_MESSAGE_ERROR
    if kind != GST_MESSAGE_EOS:
        detail = ""
        if msg:
            err, dbg = ctypes.c_void_p(), ctypes.c_char_p()
            gst.gst_message_parse_error.argtypes = [ctypes.c_void_p, ctypes.c_void_p,
                                                    ctypes.c_void_p]
            gst.gst_message_parse_error(msg, ctypes.byref(err), ctypes.byref(dbg))
            if err.value:  # GError: domain, code, then the message
                detail = ctypes.c_char_p.from_address(err.value + 8).value.decode()
        sys.exit("make-avviso: encoding failed: " + detail)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "Avviso.mp3")

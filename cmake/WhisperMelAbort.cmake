# whisper.cpp computes the spectrogram of the whole recording before its first window, and that
# loop never looks at the abort callback: on a two-hour interview a cancel (or a quit) waited for
# it for up to half a minute. Here the callback the run is given reaches that loop too, which
# stops within a few hundred frames; no value it computes changes. Applied to the extracted
# source once (the marker says so), before whisper.cpp is configured.
set(_quorvel_mel_file "${whisper_SOURCE_DIR}/cpp/whisper.cpp/src/whisper.cpp")
file(READ "${_quorvel_mel_file}" _quorvel_mel)

function(_quorvel_mel_replace old new)
  string(FIND "${_quorvel_mel}" "${old}" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "whisper.cpp is not the pinned version: cannot find\n${old}")
  endif()
  string(REPLACE "${old}" "${new}" _replaced "${_quorvel_mel}")
  set(_quorvel_mel "${_replaced}" PARENT_SCOPE)
endfunction()

if(NOT _quorvel_mel MATCHES "quorvel_mel_abort")
  _quorvel_mel_replace([=[struct whisper_state {
    int64_t t_sample_us = 0;]=] [=[struct whisper_state {
    ggml_abort_callback quorvel_mel_abort = nullptr;
    void * quorvel_mel_abort_data = nullptr;
    int64_t t_sample_us = 0;]=])
  _quorvel_mel_replace([=[const whisper_filters & filters, whisper_mel & mel) {
    std::vector<float> fft_in(frame_size * 2, 0.0);]=] [=[const whisper_filters & filters, whisper_mel & mel,
                                              ggml_abort_callback abort_callback, void * abort_data,
                                              std::atomic<bool> & aborted) {
    std::vector<float> fft_in(frame_size * 2, 0.0);]=])
  _quorvel_mel_replace([=[        const int offset = i * frame_step;
]=] [=[        if (abort_callback && (i / n_threads) % 512 == 0 && (aborted || abort_callback(abort_data))) {
            aborted = true;
            return;
        }
        const int offset = i * frame_step;
]=])
  _quorvel_mel_replace([=[    {
        std::vector<std::thread> workers(n_threads - 1);]=] [=[    std::atomic<bool> aborted{false};
    {
        std::vector<std::thread> workers(n_threads - 1);]=])
  _quorvel_mel_replace([=[std::cref(filters), std::ref(mel));]=]
    [=[std::cref(filters), std::ref(mel), wstate.quorvel_mel_abort, wstate.quorvel_mel_abort_data, std::ref(aborted));]=])
  _quorvel_mel_replace([=[frame_size, frame_step, n_threads, filters, mel);]=]
    [=[frame_size, frame_step, n_threads, filters, mel, wstate.quorvel_mel_abort, wstate.quorvel_mel_abort_data, aborted);]=])
  _quorvel_mel_replace([=[    // clamping and normalization]=] [=[    if (aborted) {
        return false;
    }

    // clamping and normalization]=])
  _quorvel_mel_replace([=[        if (whisper_pcm_to_mel_with_state(ctx, state, samples, n_samples, params.n_threads) != 0) {]=]
    [=[        state->quorvel_mel_abort = params.abort_callback;
        state->quorvel_mel_abort_data = params.abort_callback_user_data;
        const int mel_result = whisper_pcm_to_mel_with_state(ctx, state, samples, n_samples, params.n_threads);
        state->quorvel_mel_abort = nullptr;
        state->quorvel_mel_abort_data = nullptr;
        if (mel_result != 0) {]=])
  file(WRITE "${_quorvel_mel_file}" "${_quorvel_mel}")
endif()

# whisper.cpp hands the run's abort callback to its graph computations only through a helper that
# the encoder and the decoder do not use: their passes look at the callback once they are over.
# With a large model the encoder's pass over one 30-second window takes tens of seconds on a
# small machine, and a cancel pressed meanwhile seemed ignored until the pass ended. Here the
# callback of the run reaches the CPU backend of every pass, which looks at it after each node of
# the graph. The run's thread holds it for the length of whisper_full; no computed value changes.
# Applied to the extracted source once (the marker says so), before whisper.cpp is configured.
set(_quorvel_graph_file "${whisper_SOURCE_DIR}/cpp/whisper.cpp/src/whisper.cpp")
file(READ "${_quorvel_graph_file}" _quorvel_graph)

function(_quorvel_graph_replace old new)
  string(FIND "${_quorvel_graph}" "${old}" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "whisper.cpp is not the pinned version: cannot find\n${old}")
  endif()
  string(REPLACE "${old}" "${new}" _replaced "${_quorvel_graph}")
  set(_quorvel_graph "${_replaced}" PARENT_SCOPE)
endfunction()

if(NOT _quorvel_graph MATCHES "quorvel_graph_abort")
  _quorvel_graph_replace([=[static bool ggml_graph_compute_helper(
      ggml_backend_sched_t   sched,]=] [=[static thread_local ggml_abort_callback quorvel_graph_abort = nullptr;
static thread_local void * quorvel_graph_abort_data = nullptr;

struct quorvel_graph_abort_scope {
    quorvel_graph_abort_scope(ggml_abort_callback callback, void * data) {
        quorvel_graph_abort = callback;
        quorvel_graph_abort_data = data;
    }
    ~quorvel_graph_abort_scope() {
        quorvel_graph_abort = nullptr;
        quorvel_graph_abort_data = nullptr;
    }
};

static bool ggml_graph_compute_helper(
      ggml_backend_sched_t   sched,]=])
  _quorvel_graph_replace([=[            fn_set_n_threads(backend, n_threads);
        }
    }

    const bool t = (ggml_backend_sched_graph_compute(sched, graph) == GGML_STATUS_SUCCESS);]=]
    [=[            fn_set_n_threads(backend, n_threads);
        }
        // Always set, null outside a run: the backend outlives the run that gave the callback.
        auto * fn_set_abort = (ggml_backend_set_abort_callback_t) ggml_backend_reg_get_proc_address(reg, "ggml_backend_set_abort_callback");
        if (fn_set_abort) {
            fn_set_abort(backend, quorvel_graph_abort, quorvel_graph_abort_data);
        }
    }

    const bool t = (ggml_backend_sched_graph_compute(sched, graph) == GGML_STATUS_SUCCESS);]=])
  _quorvel_graph_replace([=[                           int   n_samples) {
    // clear old results
    auto & result_all = state->result_all;]=] [=[                           int   n_samples) {
    const quorvel_graph_abort_scope quorvel_abort_scope(params.abort_callback, params.abort_callback_user_data);
    // clear old results
    auto & result_all = state->result_all;]=])
  file(WRITE "${_quorvel_graph_file}" "${_quorvel_graph}")
endif()

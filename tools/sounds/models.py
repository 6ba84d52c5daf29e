"""The speech networks and their settings, downloaded once by name from the Hugging Face hub."""

import json

import onnx
import onnxruntime
from huggingface_hub import hf_hub_download


def network(repository, path, inner=()):
    """A network that runs on one thread (the lines are made by several processes at once), and gives the named inner
    values after its own outputs."""
    graph = onnx.load(hf_hub_download(repository, path))
    graph.graph.output.extend(onnx.ValueInfoProto(name=name) for name in inner)
    options = onnxruntime.SessionOptions()
    options.intra_op_num_threads = options.inter_op_num_threads = 1
    return onnxruntime.InferenceSession(graph.SerializeToString(), options)


def settings(repository, path):
    with open(hf_hub_download(repository, path), encoding="utf-8") as file:
        return json.load(file)

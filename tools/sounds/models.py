"""The speech networks and their settings, downloaded once by name from the Hugging Face hub."""

import json

import onnx
import onnxruntime
from huggingface_hub import hf_hub_download


RANDOM = ("RandomNormal", "RandomNormalLike", "RandomUniform", "RandomUniformLike")


def graph(repository, path, inner=()):
    """A network's graph, giving the named inner values after its own outputs."""
    loaded = onnx.load(hf_hub_download(repository, path))
    loaded.graph.output.extend(onnx.ValueInfoProto(name=name) for name in inner)
    return loaded


def session(loaded, seed=None):
    """The graph run on one thread (the lines are made by several processes at once). With a seed, its random draws
    are the same each time it is made and first run, so a sentence made again sounds the same."""
    if seed is not None:
        for number, node in enumerate(node for node in loaded.graph.node if node.op_type in RANDOM):
            kept = [attribute for attribute in node.attribute if attribute.name != "seed"]
            del node.attribute[:]
            node.attribute.extend(kept)
            node.attribute.append(onnx.helper.make_attribute("seed", float((seed + number) % 2 ** 24)))
    options = onnxruntime.SessionOptions()
    options.intra_op_num_threads = options.inter_op_num_threads = 1
    return onnxruntime.InferenceSession(loaded.SerializeToString(), options)


def network(repository, path, inner=()):
    return session(graph(repository, path, inner))


def settings(repository, path):
    with open(hf_hub_download(repository, path), encoding="utf-8") as file:
        return json.load(file)

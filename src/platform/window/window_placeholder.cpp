// The window layer lands here.
namespace engine {
int window_layer_version = 0;
}

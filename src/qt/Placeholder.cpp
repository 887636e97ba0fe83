// Placeholder: the Qt window lands here.
namespace rc {}

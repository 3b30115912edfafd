/*
 * Renders one spooled print stream into a PDF by pumping it through a PdfFromStream whose output
 * goes to a partial file. The stream is read in blocks, the document finished, the buffered bytes
 * flushed, and the file synced and closed, in that order; success is returned only after the
 * close. Nothing here renames the partial file, and its errors are reported under the final PDF's
 * name.
 */
#include "render/pdf_port_renderer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "render/pdf_file_bytes.h"
#include "render/pdf_output.h"

namespace nytax::render {
namespace {

constexpr size_t BLOCK = 1 << 16;

class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return descriptor_; }
  // False with errno set when the file could not be closed.
  bool close() {
    const int descriptor = descriptor_;
    // Cleared before the call, so the destructor does not close the same number again even when
    // this close fails.
    descriptor_ = -1;
    return ::close(descriptor) == 0;
  }

 private:
  int descriptor_;
};

platform::PortResult notReady(const std::filesystem::path& file, int error) {
  return platform::PortResult::notReady(file.string() + ": " + std::strerror(error));
}

// Reads the stream in blocks into the document; errno when the stream could not be read.
int readInto(int stream, PdfFromStream& pdf) {
  std::string block(BLOCK, '\0');
  for (;;) {
    const ssize_t count = ::read(stream, block.data(), block.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return errno;
    // A refused block also returns 0, since this result carries read errors only; render() learns
    // of the refusal from what it checks afterwards.
    if (count == 0 || !pdf.feed({block.data(), static_cast<size_t>(count)})) return 0;
  }
}

platform::PortResult render(const std::filesystem::path& streamFile,
                            const std::filesystem::path& partial, const std::filesystem::path& pdf,
                            const platform::Environment& environment) {
  const Descriptor stream(::open(streamFile.c_str(), O_RDONLY | O_CLOEXEC));
  if (stream.get() < 0) return notReady(streamFile, errno);
  Descriptor output(::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (output.get() < 0) return notReady(pdf, errno);
  PdfFileBytes bytes(output.get());
  PdfFromStream document({pdf.stem().string(), {}}, environment, bytes.receiver());
  const bool begun = document.begin();
  const int readError = begun ? readInto(stream.get(), document) : 0;
  if (readError != 0) return notReady(streamFile, readError);
  const bool made = begun && document.finish() && bytes.flush();
  // Checked before `made`, so that a failed write is reported with its errno reason and not with
  // the document's message.
  if (bytes.error() != 0) return notReady(pdf, bytes.error());
  if (!made) return platform::PortResult::notReady(document.failure().message(pdf.string()));
  // The close is explicit because the destructor would drop its error. If fsync fails, close is
  // skipped and errno still belongs to fsync.
  if (::fsync(output.get()) != 0 || !output.close()) return notReady(pdf, errno);
  return platform::PortResult::success();
}

}  // namespace

platform::PdfRenderer pdfPortRenderer(const platform::Environment& environment) {
  // The environment is captured by value, so the renderer does not refer to the caller's object.
  return [environment](const std::filesystem::path& stream, const std::filesystem::path& partial,
                       const std::filesystem::path& pdf) {
    return render(stream, partial, pdf, environment);
  };
}

}  // namespace nytax::render

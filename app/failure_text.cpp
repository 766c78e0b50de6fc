/*
 * Turns a failure into its message by visiting the variant with one overload for each alternative.
 * An I/O failure takes the longest way: its errno value is looked up in a table of kinds, and the
 * kind's word is put in front of the detailed description.
 */
#include "app/failure_text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <initializer_list>

namespace {

constexpr std::string_view callSiteTrailer =
    "Call stack:\n"
    "  error, called at main:25:15 in main:Main";

struct FailureKind {
  std::string_view word;
  std::initializer_list<int> errors;
};

// The errors that Linux has. There ENOTSUP is another name for EOPNOTSUPP.
constexpr std::string_view otherKind = "failed";
// A kind without errors is never found by the lookup. An error in no list, such as 0, gets the
// word of otherKind, as the four errors listed there do.
const std::array<FailureKind, 19> failureKinds{{
    {"already exists", {EEXIST, EINPROGRESS, EALREADY, EISCONN}},
    {"does not exist",
     {ENOENT, ESRCH, ENXIO, ECHILD, ENETUNREACH, ECONNREFUSED, EHOSTDOWN, EHOSTUNREACH, ENOMSG,
      ENODATA}},
    {"resource busy", {EDEADLK, EBUSY, ETXTBSY, EADDRINUSE}},
    {"resource exhausted",
     {E2BIG, ENOMEM, ENFILE, EMFILE, ENOSPC, EMLINK, EAGAIN, EMSGSIZE, ENOBUFS, ETOOMANYREFS,
      EUSERS, ENOLCK, ENOSR}},
    {"end of file", {}},
    {"illegal operation", {ENOTTY, ESHUTDOWN, EREMOTE}},
    {"permission denied", {EPERM, EACCES, EFBIG, EROFS, EDQUOT}},
    {"user error", {}},
    {"unsatisfied constraints", {ENOTEMPTY}},
    {"system error", {}},
    {"protocol error", {EPROTOTYPE, EPROTONOSUPPORT, EPROTO}},
    {otherKind, {EFAULT, ECONNABORTED, EOVERFLOW, ECANCELED}},
    {"invalid argument",
     {ENOEXEC, EBADF, ENOTBLK, EINVAL, EDOM, ENOTSOCK, EDESTADDRREQ, ENOTCONN, ELOOP, ENAMETOOLONG,
      EILSEQ, ENOSTR}},
    {"inappropriate type", {ENOTDIR, EISDIR, EBADMSG}},
    {"hardware fault", {EIO}},
    {"unsupported operation",
     {EXDEV, ENODEV, ESPIPE, ERANGE, ENOPROTOOPT, ESOCKTNOSUPPORT, EPFNOSUPPORT, EAFNOSUPPORT,
      EADDRNOTAVAIL, ENOSYS, EMULTIHOP, EOPNOTSUPP}},
    {"timeout", {ETIMEDOUT, ETIME}},
    {"resource vanished", {EPIPE, ENETDOWN, ENETRESET, ECONNRESET, ESTALE, EIDRM, ENOLINK}},
    {"interrupted", {EINTR}},
}};

std::string_view kindWord(int error) {
  for (const FailureKind& kind : failureKinds) {
    if (std::ranges::count(kind.errors, error) > 0) {
      return kind.word;
    }
  }
  return otherKind;
}

// Taking views lets literals, fields of a failure and system texts be mixed without a temporary
// string for each.
std::string join(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) {
    text += part;
  }
  return text;
}

struct TextOf {
  std::string operator()(InvalidFile) const { return join({"invalid file\n", callSiteTrailer}); }

  std::string operator()(const ListFailure& failure) const {
    return join({failure.operation, ": ", failure.problem});
  }

  // A directory in place of the input gives "src/input.csv: openFile: inappropriate type (is a
  // directory)": EISDIR selects the kind, and the description replaces the system's text.
  std::string operator()(const IoFailure& failure) const {
    // A later strerror call may overwrite the text that this views, so it is joined at once.
    const std::string_view description =
        failure.description.empty() ? std::strerror(failure.error) : failure.description;
    return join({failure.fileName, ": ", failure.operation, ": ", kindWord(failure.error), " (",
                 description, ")"});
  }

  // std::visit needs an overload for every alternative, even one without a text.
  std::string operator()(Interrupt) const { return {}; }
};

}  // namespace

std::string failureText(const Failure& failure) {
  return std::visit(TextOf{}, failure);
}

#pragma once

#include <QMap>
#include <QString>

#include <exception>
#include <optional>

namespace dg {

/// An error that a user can see, with its one Indonesian message.
class Failure : public std::exception {
public:
    explicit Failure(QString message, std::optional<int> statusCode = {});

    const char* what() const noexcept override { return utf8_.constData(); }

    QString message;
    std::optional<int> statusCode;

private:
    QByteArray utf8_;
};

/// The first message of each field that the service refused, by the field's wire name.
using FieldErrors = QMap<QString, QString>;

struct ServerFailure : Failure {
    explicit ServerFailure(std::optional<int> statusCode = {})
        : Failure("Terjadi kesalahan pada server. Coba lagi beberapa saat lagi.", statusCode)
    {}
};

struct ClientFailure : Failure {
    explicit ClientFailure(QString message, std::optional<int> statusCode = {}, FieldErrors fieldErrors = {})
        : Failure(std::move(message), statusCode), fieldErrors(std::move(fieldErrors))
    {}

    FieldErrors fieldErrors;
};

struct UnauthorizedFailure : Failure {
    UnauthorizedFailure() : Failure("Sesi Anda berakhir. Silakan masuk kembali.", 401) {}
};

struct TimeoutFailure : Failure {
    TimeoutFailure() : Failure("Server terlalu lama merespons. Coba lagi.") {}
};

struct ConnectionFailure : Failure {
    explicit ConnectionFailure(QString message = "Tidak dapat terhubung ke server. Periksa koneksi internet Anda.")
        : Failure(std::move(message))
    {}
};

/// The service's certificate was refused: the connection is stopped, and the offline path does not take over.
struct CertificateFailure : ConnectionFailure {
    CertificateFailure() : ConnectionFailure("Sertifikat keamanan server tidak valid. Koneksi dihentikan.") {}
};

struct CancelledFailure : Failure {
    CancelledFailure() : Failure("Permintaan dibatalkan.") {}
};

struct ParseFailure : Failure {
    ParseFailure() : Failure("Respons server tidak dikenali.") {}
};

struct DatabaseFailure : Failure {
    DatabaseFailure() : Failure("Gagal membaca atau menyimpan data di perangkat.") {}
};

struct DeviceFailure : Failure {
    explicit DeviceFailure(QString message) : Failure(std::move(message)) {}
};

/// Whether the offline path takes over after this failure. A refused certificate is shown, not worked around.
bool isServerUnreachable(const Failure& failure);
/// False for no error, and for one that is no `Failure`.
bool isServerUnreachable(const std::exception_ptr& error);

/// What to show for an error: a failure's own message, and one fixed text for anything else.
/// Inside a catch block it needs no argument.
QString messageOf(const std::exception_ptr& error = std::current_exception());

} // namespace dg

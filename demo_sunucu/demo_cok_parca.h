#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tarvix::demo {

struct DemoIstek;

// One part of a multipart/form-data body: its field name, a file's name, and its bytes.
struct DemoParca {
    QString ad;
    std::optional<QString> dosyaAdi;
    QByteArray veri;
};

// The parts of a multipart/form-data body in order; none when the body is not one.
std::optional<QList<DemoParca>> cokParca(const DemoIstek &istek);

// The request as a repeated write is compared by (tekrarsizYaz): a JSON body as it is, a
// multipart body by its parts' names, file names and contents (a resend gets a new boundary).
DemoIstek tekrarKarsilastirmasi(const DemoIstek &istek);

// An uploaded picture's type by its first bytes (PNG, JPEG, WEBP, GIF); empty for anything else.
QByteArray resimTuru(const QByteArray &veri);

} // namespace tarvix::demo

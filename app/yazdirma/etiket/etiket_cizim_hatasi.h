#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace tarvix {

// Raised when a label cannot be drawn; its message is for the user, shown as it stands.
class EtiketCizimHatasi : public std::exception {
public:
    explicit EtiketCizimHatasi(QString mesaj) : mesaj_(std::move(mesaj)), utf8_(mesaj_.toUtf8()) {}

    const QString &mesaj() const { return mesaj_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString mesaj_;
    QByteArray utf8_;
};

} // namespace tarvix

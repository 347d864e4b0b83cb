#pragma once

#include <QString>

#include <exception>
#include <string>

namespace tarvix {

// The failure of a printer operation: a Turkish text that callers show the user as it stands.
class YaziciHatasi : public std::exception {
public:
    explicit YaziciHatasi(QString mesaj) : mesaj_(std::move(mesaj)), utf8_(mesaj_.toStdString()) {}

    const QString &mesaj() const { return mesaj_; }
    const char *what() const noexcept override { return utf8_.c_str(); }

private:
    QString mesaj_;
    std::string utf8_;
};

} // namespace tarvix

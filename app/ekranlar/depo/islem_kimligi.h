#pragma once

#include <QString>

#include <exception>

namespace tarvix {

// The operation id of one kind of write: kept while the same input is sent again after an answer
// that never came, so the server can only answer as it did the first time, and new for any other
// input and after an answer, which settles the write either way.
class DepoIslemKimligi {
public:
    // The id to send this input under.
    QString al(const QString &girdi);
    // After the send: the id stays only when the outcome is unknown (no answer came).
    void sonuc(const std::exception_ptr &hata);
    void birak();

private:
    QString girdi_;
    QString kimlik_;
};

} // namespace tarvix

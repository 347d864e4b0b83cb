#pragma once

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class DpxFormDurumu;
class KasaAktarim;

// Defining a first till PIN, apart from its dialog: the checks of the two entries and the
// request. The PIN is kept nowhere but in the call.
class KasaPinTanimi : public QObject {
    Q_OBJECT
public:
    explicit KasaPinTanimi(KasaAktarim &aktarim, QObject *ust = nullptr) : QObject(ust), aktarim_(aktarim) {}

    // Checks the entries and sends the PIN when they agree, as the editor's one save on durum
    // (busy while the request runs); the outcome comes as tanimlandi or as hataDegisti with the
    // Turkish text. Nothing happens while a request runs.
    QCoro::Task<> tanimla(DpxFormDurumu &durum, QString yeni, QString tekrar);

Q_SIGNALS:
    // The error line's text; empty clears it.
    void hataDegisti(const QString &metin);
    void tanimlandi();

private:
    KasaAktarim &aktarim_;
};

} // namespace tarvix

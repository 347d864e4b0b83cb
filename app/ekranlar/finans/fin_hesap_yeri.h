#pragma once

// The account area of a write window that pays or collects through a cash or bank account (a
// cheque's step, an expense's payment): before its picker can stand it shows the options' load,
// their failure, the missing right to move money or that no account is active, and it is built
// again only when what it shows changed, so a picker being used is not replaced under the mouse.

#include "app/ekranlar/finans/finans_istemci.h"
#include "app/kit/dpx_secici.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <exception>
#include <optional>

namespace tarvix {

// What the area shows of the options (their accounts and "hesap_yetkisi"): "yukleniyor", "hata",
// "yetki", "yok", or empty for the picker. An area whose account may stay empty (gerekli false)
// shows its picker whatever the right and the accounts.
template <class Secenekler>
QString finHesapHali(const std::optional<Secenekler> &s, std::exception_ptr hata, bool gerekli = true) {
    if (!s)
        return hata ? QStringLiteral("hata") : QStringLiteral("yukleniyor");
    if (gerekli && !s->hesapYetkisi)
        return QStringLiteral("yetki");
    if (gerekli && s->hesaplar.isEmpty())
        return QStringLiteral("yok");
    return QString();
}

// The picker's entries: each account with its kind and balance, after "Hesap seçin" while none
// is chosen (an area whose account may stay empty: "Seçilmedi", always).
QList<DpxSecenek<qint64>> finHesapOgeleri(const QList<FinHesapSecenegi> &hesaplar, qint64 secili,
                                          bool gerekli = true);

class FinHesapYeri : public QWidget {
public:
    struct Metinler {
        // Before the options' failure.
        QString hataOneki;
        // Without the right to move money.
        QString yetki;
    };

    FinHesapYeri(Metinler metinler, int aralik, QWidget *ust);

    // Shows hal (finHesapHali's; hata its failure), the picker's case told apart by seciciImzasi.
    // True when the area was emptied for the picker, which the caller then puts in layout().
    bool goster(const QString &hal, std::exception_ptr hata, const QString &seciciImzasi);

private:
    Metinler metinler_;
    QString imza_;
};

} // namespace tarvix

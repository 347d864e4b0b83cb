#pragma once

// Closing the open invoices of accounts after the server's preview, and the automatic paid
// marking of accounts and of the company. Each flow shows its own dialogs and answers whether it
// changed anything; the caller reloads the account views on true.

#include "app/tarvix_shared/core/json_fwd.h"

#include <qcoro/qcorotask.h>

#include <QList>
#include <QString>

class QWidget;

namespace tarvix {

class Kapsayici;

// The sums of an open-invoice preview as the confirmation shows them.
struct AcikKapatOzeti {
    bool zorla = false;    // one account holding unlinked payments, closed all the same
    qint64 adet = 0;       // invoices to close
    qint64 atlanacak = 0;  // accounts the closing skips
    int cariSayisi = 0;    // accounts in the preview
    int islenecekCari = 0; // accounts with invoices and without unlinked payments
    double giden = 0;
    double gelen = 0;
    double bakiye = 0;
    double yeniBakiye = 0;

    static AcikKapatOzeti oku(const Json &onizleme);
    // Nothing to close: the preview holds no invoice and the force case does not apply.
    bool bos() const { return adet == 0 && !zorla; }
    // The error text when there is nothing to close.
    QString bosMetni() const;
};

QCoro::Task<bool> cariAcikFaturalariKapat(QWidget *baglam, Kapsayici &kapsayici, QList<qint64> idler);
// mod: 0 the company default, 1 always, 2 never.
QCoro::Task<bool> cariOtomatikOdendi(QWidget *baglam, Kapsayici &kapsayici, QList<qint64> idler, int mod);
QCoro::Task<bool> cariOtomatikOdendiFirma(QWidget *baglam, Kapsayici &kapsayici);

} // namespace tarvix

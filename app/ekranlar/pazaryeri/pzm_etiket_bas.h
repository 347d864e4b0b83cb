#pragma once

// Every label action of the hub: common labels printed raw as ZPL on this computer's printer,
// or the orders handed to the shipping-label print window.

#include "app/ekranlar/pazaryeri/pzm_zpl_ayari.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

namespace tarvix {

class Kapsayici;
struct PzmKanal;

// Opens the shipping-label path for a channel's orders; by default the label module's print window.
class PzmKargoEtiketiAc {
public:
    using Ac =
        std::function<QCoro::Task<>(QWidget *baglam, Kapsayici &oturum, QString kanal, QList<QString> nolar)>;
    PzmKargoEtiketiAc();
    explicit PzmKargoEtiketiAc(Ac ac) : ac(std::move(ac)) {}
    Ac ac;
};
PzmKargoEtiketiAc &pzmKargoEtiketiAcProvider(Kapsayici &kapsayici);

// Asks which printer takes ZPL, prints a test label, stores the answer. None when cancelled.
QCoro::Task<std::optional<PzmZplAyari>> pzmZplKurulum(QWidget *baglam, Kapsayici &oturum);

// Cleans the numbers and prints their labels by the channel's label path; a second pass after
// "İşleme Al ve bas" runs with derinlik 1 and never starts a third.
QCoro::Task<> pzmEtiketBas(QWidget *baglam, Kapsayici &oturum, PzmKanal kanal, QList<QString> nolar,
                           int derinlik = 0);

} // namespace tarvix

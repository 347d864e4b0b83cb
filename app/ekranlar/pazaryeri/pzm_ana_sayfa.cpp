/*
 * Builds the home tab as one scrolling column: the month section, the day section, then the
 * pending work. The tab owns the shown month in ay_; a month picked in the first section comes
 * back through ayAyarla, which passes it to both summary sections. Clicks on a status or an
 * invoice state become an orders query for that month and leave through git_.
 */
#include "app/ekranlar/pazaryeri/pzm_ana_sayfa.h"

#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/pzm_ana_bekleyen.h"
#include "app/kit/dpx_duzen.h"

#include <QVBoxLayout>

namespace tarvix {

PzmAnaSayfaSekmesi::PzmAnaSayfaSekmesi(Kapsayici &oturum, const PzmKanal &kanal, const PzmIzinler &izinler,
                                       SiparislereGit git, PzmBugun bugun, QWidget *ust)
    : QScrollArea(ust), bugun_(std::move(bugun)), git_(std::move(git)) {
    setObjectName(QStringLiteral("pzm-sekme-anasayfa"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // Reads the member, since the parameter was moved from; without a date source the system date
    // serves.
    const QDate b = bugun_ ? bugun_() : QDate::currentDate();
    ay_ = pzmAyMetni(b.year(), b.month());
    // The content is in place before its parts are made, so they are styled once.
    auto *icerik = new QWidget;
    setWidget(icerik);
    auto *d = dpxDikeyDuzen(icerik, 22, {18, 16, 18, 18});
    ayBolumu_ = new PzmAyOzetiBolumu(oturum, kanal, ay_,
                                     {.ay = [this](const QString &ay) { ayAyarla(ay); },
                                      .durum = [this](const QString &durum) { git_(sorgu(durum, {}), {}); },
                                      .fatura =
                                          [this](const QString &fatura) {
                                              git_(sorgu({}, fatura), {});
                                          }},
                                     bugun_, std::nullopt, icerik);
    // The day section's jump opens the orders with a default query, not one bound to ay_.
    gunBolumu_ = new PzmGunKarBolumu(
        oturum, kanal, izinler, ay_, [this] { git_(PzmSiparisSorgusu{}, {}); }, std::nullopt, nullptr,
        icerik);
    d->addWidget(ayBolumu_);
    d->addWidget(gunBolumu_);
    bekleyen_ = new PzmBekleyenIsler(oturum, kanal, izinler, git_, {}, icerik);
    d->addWidget(bekleyen_);
    // A refused or missing operations read is the whole tab's card.
    connect(bekleyen_, &PzmBekleyenIsler::tamKartDegisti, this, [this](bool tam) {
        // The pending section stays visible, as it shows the card itself; a later false brings
        // both sections back.
        ayBolumu_->setVisible(!tam);
        gunBolumu_->setVisible(!tam);
    });
    // Takes up the spare height, so the sections stay at the top of a tall window.
    d->addStretch(1);
}

void PzmAnaSayfaSekmesi::ayAyarla(const QString &ay) {
    // sorgu reads ay_ at click time, so it has to change together with the sections.
    ay_ = ay;
    ayBolumu_->ayAyarla(ay);
    gunBolumu_->ayAyarla(ay);
}

PzmSiparisSorgusu PzmAnaSayfaSekmesi::sorgu(const QString &durum, const QString &fatura) const {
    // Today only fills in for a part of ay_ that cannot be read.
    const QDate b = bugun_ ? bugun_() : QDate::currentDate();
    const auto [yil, ay] = pzmAyParcalari(ay_, b);
    return pzmAySorgusu(yil, ay, durum, fatura);
}

} // namespace tarvix

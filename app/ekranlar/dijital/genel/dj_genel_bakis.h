#pragma once

#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/kit/dpx_renk.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

class DijitalDashboardSaglayici;
class Kapsayici;

// The overview's read: the session's overview read, dropped when no screen watches it, so every
// visit reads it again; a payment write marks it stale.
DijitalDashboardSaglayici &dijitalGenelBakisProvider(Kapsayici &oturum);

// What one figure tile of the overview shows, and where its click leads.
struct DjGenelKutu {
    enum class Hedef { rota, takvimBuAy, takvimFiltreAyi, odemeler };
    QString baslik{}, deger{}, birim{}, ipucu{};
    DpxRenk ton = DpxRenk::mavi;
    std::optional<QColor> degerRengi{};
    Hedef hedef = Hedef::rota;
    QString rota{};  // Hedef::rota
    QString durum{}; // the calendar's post state or the payments' state
};
QList<DjGenelKutu> djGenelKutular(const DjDashboard &d);

// One row of the coming days: a post ("gonderi", with its id, platform and state when it came
// from "yaklasan_gonderiler"), a task ("gorev") or other content.
struct DjYaklasanSatir {
    QString tip{}, baslik{}, tarih{}, musteri{}, platform{}, durum{};
    qint64 id = 0;
};
// The upcoming items, then the upcoming posts, by the date text ascending, at most 12.
QList<DjYaklasanSatir> djYaklasanSatirlari(const DjDashboard &d);

// A client card's progress this month: the target is the raw card's "hedef_adet" when present
// (even 0), else the card's.
qint64 djKartHedefi(const DjMusteriKarti &k);
QString djKartSonraki(const DjMusteriKarti &k);
QString djKartHizmeti(const DjMusteriKarti &k);
// "Hedef tanımlı değil", "<d> yayın · hedef yok" or "Bu ay d/t".
QString djIlerlemeMetni(qint64 yapilan, qint64 hedef);

// The calendar's route for a month and a post state (the state as a query component), and the
// payments' for a collection state (likewise encoded).
QString djTakvimRotasi(const QString &ay, const QString &durum);
QString djOdemelerRotasi(const QString &durum);

} // namespace tarvix

/*
 * Loads calendar events month by month and shares each month among the objects that watch it. The
 * first izle for a month creates its member and starts a load through yukle and yukleIs, and
 * degisti then tells listeners to read durum again. Each load carries a generation number, and a
 * result is stored only if its member still exists and still has that number. A failure keeps the
 * old data and may start the member's retry timer, which leads back to yukle.
 */
#include "app/ekranlar/takvim/ust/mini_takvim_aylari.h"

#include "app/ekranlar/takvim/ust/mini_takvim_hesap.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QTimer>

#include <stdexcept>

namespace tarvix {

namespace {

QDate ayBasi(const QDate &gun) {
    return QDate(gun.year(), gun.month(), 1);
}

} // namespace

MiniTakvimAylari::MiniTakvimAylari(Kapsayici &oturum)
    : MiniTakvimAylari(oturum.al<MiniTakvimKaynagi>(), nullptr) {}

MiniTakvimAylari::MiniTakvimAylari(MiniTakvimKaynagi &kaynak, QObject *ust) : QObject(ust), kaynak_(kaynak) {}

MiniTakvimAylari::~MiniTakvimAylari() = default;

// n = 1 gives 200, n = 2 gives 400 and n = 6 reaches 6400. The loop stops there, so a large n
// cannot overflow.
int MiniTakvimAylari::beklemeMs(int n) {
    int ms = 200;
    for (int i = 1; i < n && ms < 6400; ++i)
        ms *= 2;
    return std::min(ms, 6400);
}

// gunler has one entry for each event in the same order, cancelled ones included, so the indexes
// from gunlereDagit fit olaylar. An event over three days is copied into three lists.
MiniAyVerisi MiniTakvimAylari::ayVerisi(const QList<MiniOlay> &olaylar, const QDate &ilk) {
    QList<EtkinlikGunleri> gunler;
    gunler.reserve(olaylar.size());
    for (const MiniOlay &o : olaylar)
        gunler.append({.iptal = o.iptal, .ilk = o.gun, .son = o.bitis});
    MiniAyVerisi veri;
    const QMap<QString, QList<int>> dagilim = gunlereDagit(gunler, ilk);
    for (auto it = dagilim.begin(); it != dagilim.end(); ++it) {
        QList<MiniOlay> &liste = veri[it.key()];
        for (int i : it.value())
            liste.append(olaylar.at(i));
    }
    return veri;
}

void MiniTakvimAylari::izle(const QDate &gun, QObject *izleyen) {
    const QDate ay = ayBasi(gun);
    // Read before operator[] below, which creates the missing member.
    const bool yeni = !uyeler_.contains(ay);
    Uye &uye = uyeler_[ay];
    for (const QPointer<QObject> &i : uye.izleyenler)
        if (i == izleyen)
            return;
    uye.izleyenler.append(izleyen);
    connect(izleyen, &QObject::destroyed, this, [this, ay, izleyen] { birak(ay, izleyen); });
    if (yeni)
        yukle(ay);
}

void MiniTakvimAylari::birak(const QDate &gun, QObject *izleyen) {
    const QDate ay = ayBasi(gun);
    auto it = uyeler_.find(ay);
    if (it == uyeler_.end())
        return;
    // A QPointer already reads null when destroyed is emitted, so the entry of a dying watcher is
    // found by the null test and not by its address.
    it->izleyenler.removeIf([izleyen](const QPointer<QObject> &i) { return !i || i == izleyen; });
    if (it->izleyenler.isEmpty())
        temizle(ay);
}

void MiniTakvimAylari::temizle(const QDate &ay) {
    auto it = uyeler_.find(ay);
    if (it == uyeler_.end())
        return;
    delete it->zamanlayici;
    uyeler_.erase(it);
}

MiniAyDurumu MiniTakvimAylari::durum(const QDate &gun) const {
    return uyeler_.value(ayBasi(gun)).durum;
}

bool MiniTakvimAylari::izleniyor(const QDate &gun) const {
    return uyeler_.contains(ayBasi(gun));
}

void MiniTakvimAylari::gecersizKil() {
    for (const QDate &ay : uyeler_.keys()) {
        // Gives a month that has used up its retries the full number again.
        uyeler_[ay].tekrar = 0;
        yukle(ay);
    }
}

void MiniTakvimAylari::yukle(const QDate &ay) {
    auto it = uyeler_.find(ay);
    if (it == uyeler_.end())
        return;
    if (it->zamanlayici)
        it->zamanlayici->stop();
    // The counter is shared by all months and not reset, so a month dropped and watched again
    // cannot accept the result of a load from its earlier life.
    it->nesil = ++sonNesil_;
    if (!it->durum.yukleniyor) {
        it->durum.yukleniyor = true;
        Q_EMIT degisti(ay);
    }
    yukleIs(ay, it->nesil);
}

QCoro::Task<> MiniTakvimAylari::yukleIs(QDate ay, quint64 nesil) {
    QPointer<MiniTakvimAylari> ben(this);
    const QDate ilk = ilkHucre(ay);
    const QDate son = ilk.addDays(42);
    auto cagri = kaynak_.etkinlikler;
    QList<MiniOlay> olaylar;
    std::exception_ptr hata;
    try {
        // A std::logic_error is what miniKaynakEksik looks for, so a missing call is reported as a
        // failure but not retried.
        if (!cagri)
            throw std::logic_error("takvim kaynağı yok");
        olaylar = co_await cagri(ilk, son);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    // Looked up again because the map may have changed during the wait.
    auto it = uyeler_.find(ay);
    if (it == uyeler_.end() || it->nesil != nesil)
        co_return;
    MiniAyDurumu &d = it->durum;
    d.yukleniyor = false;
    if (!hata) {
        d.veri = ayVerisi(olaylar, ilk);
        d.yuklendi = true;
        d.hata = false;
        it->tekrar = 0;
    } else {
        d.hata = true;
        if (!miniKaynakEksik(hata) && it->tekrar < kEnFazlaTekrar) {
            ++it->tekrar;
            if (!it->zamanlayici) {
                it->zamanlayici = new QTimer(this);
                it->zamanlayici->setSingleShot(true);
                it->zamanlayici->setTimerType(Qt::PreciseTimer);
                connect(it->zamanlayici, &QTimer::timeout, this, [this, ay] { yukle(ay); });
            }
            it->zamanlayici->start(beklemeMs(it->tekrar));
        }
    }
    Q_EMIT degisti(ay);
}

} // namespace tarvix

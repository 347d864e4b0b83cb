#pragma once

#include "app/ekranlar/dijital/dj_kayit_akisi.h"
#include "app/ekranlar/dijital/dj_kayit_akislari.h"
#include "app/ekranlar/dijital/dj_liste_ekrani.h"
#include "app/ekranlar/dijital/dj_yetki.h"
#include "app/ekranlar/dijital/paket/dj_paket_verisi.h"
#include "app/ekranlar/ortak/satir_eylemi.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <qcoro/qcorotask.h>

#include <functional>

namespace tarvix {

// "Anlaşmalar": the agency's client agreements and package templates under the module header,
// the summary over the active agreements, the state filter, each agreement's card with its state
// changed in place and each record's delete behind its questions. A state change is a write per
// card on the module's write flow ("paket:<id>": pending file, never resent by itself); the card
// stays busy until the answer, and an open answer reads the list again, which settles it, before
// the card can be changed again.
class DijitalPaketlerEkrani : public DjListeEkrani {
    Q_OBJECT
public:
    explicit DijitalPaketlerEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~DijitalPaketlerEkrani() override;

    const QString &filtre() const { return filtre_; }
    void filtreSec(const QString &durum);
    bool mesgul(qint64 id) const;
    void bugunAyarla(std::function<QDate()> bugun) { bugun_ = std::move(bugun); }
    // For tests: another question in place of the kit's confirmations (ikiKez: the danger pair).
    void onaySorusuAyarla(std::function<QCoro::Task<bool>(bool ikiKez)> soru) { onay_ = std::move(soru); }

    QCoro::Task<> durumDegistir(DjPaket paket, QString yeni);
    // The form: a new agreement or template, an edit, or a new agreement from a template.
    QCoro::Task<> form(std::optional<DjPaket> mevcut, bool sablon, std::optional<DjPaket> kaynak);
    QCoro::Task<> sil(DjPaket paket);

private:
    void yenile();
    void kur(const DjPaketVerisi &v);
    QWidget *anlasmaKarti(const DjPaket &p, const DjPaketVerisi &v);
    QWidget *sablonKarti(const DjPaket &p);
    DjKayitAkisi &akis(qint64 id);
    QCoro::Task<bool> sor(bool ikiKez, QString baslik, QString metin, QStringList maddeler, QString onay,
                          bool tehlike);
    void tazele();
    QCoro::Task<SatirYaniti> durumGonder(qint64 id, Json govde);
    QCoro::Task<SatirYaniti> silGonder(qint64 id);

    Kapsayici &oturum_;
    DijitalPaketSaglayici::Izleme izleme_;
    DijitalYetkiSaglayici::Izleme yetki_;
    std::function<QDate()> bugun_;
    std::function<QCoro::Task<bool>(bool)> onay_;
    QString filtre_;
    SatirMesgulleri *mesguller_ = nullptr;
    DjKayitAkislari akislar_;
    QWidget *icerik_ = nullptr;
    QWidget *durumKarti_ = nullptr;
    bool bekleyenlerSoruldu_ = false;
};

} // namespace tarvix

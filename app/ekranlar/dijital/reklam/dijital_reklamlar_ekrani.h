#pragma once

#include "app/ekranlar/dijital/dj_kayit_akisi.h"
#include "app/ekranlar/dijital/dj_kayit_akislari.h"
#include "app/ekranlar/dijital/dj_liste_ekrani.h"
#include "app/ekranlar/dijital/dj_yetki.h"
#include "app/ekranlar/dijital/reklam/dj_reklam_verisi.h"

#include <QDate>
#include <QHash>

#include <qcoro/qcorotask.h>

#include <functional>

namespace tarvix {

class DpxTablo;
class SatirMesgulleri;

// "Reklam Yönetimi": the agency's book of its clients' ad campaigns under the module header: the
// no-platform note, the summary tiles over the client filter's campaigns, the client and status
// filters and the campaign table with its budget, fee, spend and counts. A save runs in the form
// on the record's write flow ("reklam:<id>", "reklam:yeni": pending file, never resent by
// itself); a delete, on the row action, of a campaign with spend asks twice.
class DijitalReklamlarEkrani : public DjListeEkrani {
    Q_OBJECT
public:
    DijitalReklamlarEkrani(Kapsayici &oturum, qint64 cariId, QWidget *ust = nullptr);
    ~DijitalReklamlarEkrani() override;

    qint64 cariSuzgeci() const { return cariId_; }
    const QString &durumSuzgeci() const { return durum_; }
    void cariSec(qint64 cariId);
    void durumSec(const QString &durum);
    bool siliniyor(qint64 id) const;
    DpxTablo *tablo() const { return tablo_; }
    void bugunAyarla(std::function<QDate()> bugun) { bugun_ = std::move(bugun); }
    // For tests: another question in place of the kit's confirmations (ikiKez: the danger pair).
    void onaySorusuAyarla(std::function<QCoro::Task<bool>(bool ikiKez)> soru) { onay_ = std::move(soru); }

    QCoro::Task<> form(std::optional<DjReklam> mevcut);
    QCoro::Task<> sil(DjReklam reklam);
    DjKayitAkisi &akis(qint64 id);

private:
    void izle();
    void yenile();
    void kur(const DjReklamVerisi &v, bool kendi, std::exception_ptr hata);
    QWidget *tabloKarti(const DjReklamVerisi &v, bool kendi, std::exception_ptr hata);
    void tazele();

    Kapsayici &oturum_;
    qint64 cariId_ = 0;
    QString durum_;
    DijitalReklamSaglayici::Izleme izleme_;
    DijitalYetkiSaglayici::Izleme yetki_;
    std::optional<DjReklamVerisi> son_;
    std::function<QDate()> bugun_;
    std::function<QCoro::Task<bool>(bool)> onay_;
    SatirMesgulleri *mesguller_;
    DjKayitAkislari akislar_;
    QWidget *icerik_ = nullptr;
    QWidget *durumKarti_ = nullptr;
    DpxTablo *tablo_ = nullptr;
    bool bekleyenlerSoruldu_ = false;
};

} // namespace tarvix

#pragma once

#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/dj_liste_ekrani.h"
#include "app/ekranlar/dijital/rapor/dj_rapor_kolonlari.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

#include <QDate>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <utility>

namespace tarvix {

class DpxDugme;
class Kapsayici;
class DpxTablo;

// One report by (month, type); an empty month is read as the current one. An entry goes as soon
// as no screen watches it, so a report is read again when its query comes back.
class DijitalRaporSaglayici : public SaglayiciAilesi<std::pair<QString, QString>, DjRapor> {
public:
    static constexpr bool kOturumaAit = true;
    explicit DijitalRaporSaglayici(Kapsayici &oturum);
    // Another reader (a benchmark's), put into the session before the screen opens.
    explicit DijitalRaporSaglayici(Yukleyici yukleyici);
};
DijitalRaporSaglayici &dijitalRaporProvider(Kapsayici &oturum);

// "Raporlar": one of the seven agency reports at a time, for a month or for all time, as a table
// whose columns come partly from the type and partly from the keys the server sends, with the
// totals row, the collection summary of the payments' report, and "CSV olarak kaydet", which
// writes the report already read (no request) with the same columns.
class DijitalRaporlarEkrani : public DjListeEkrani {
    Q_OBJECT
public:
    explicit DijitalRaporlarEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~DijitalRaporlarEkrani() override;

    const QString &ay() const { return ay_; }
    const QString &tur() const { return tur_; }
    const QSet<QString> &bagimsizlar() const { return bagimsizlar_; }
    std::pair<QString, QString> sorgu() const;
    bool kaydediliyor() const { return kaydediliyor_; }
    DpxTablo *tablo() const { return tablo_; }
    DpxDugme *csvDugmesi() const { return csv_; }

    void turSec(const QString &tur);
    void aySec(const QString &ay);
    void tazele();
    QCoro::Task<> csvAktar();

    // For tests: today, the save dialog (suggested name → path, empty for cancel) and the error
    // dialog (title, text).
    void bugunAyarla(std::function<QDate()> bugun);
    void yolSoruAyarla(std::function<QString(QString)> soru) { yolSor_ = std::move(soru); }
    void hataAyarla(std::function<void(QString, QString)> hata) { hata_ = std::move(hata); }

private:
    void izle();
    void ciz();
    void ustuKur();
    bool tumZamanlar(const DjRapor *rapor) const;
    QString buAy() const;
    QWidget *aySecici(bool tumZaman);
    QWidget *sekmeler();
    QWidget *raporKarti(const DjRapor &rapor);
    QWidget *tahsilatOzeti(const DjRapor &rapor);

    Kapsayici &oturum_;
    std::function<QDate()> bugun_;
    QString ay_;
    QString tur_ = QStringLiteral("icerik");
    QSet<QString> bagimsizlar_;
    bool kaydediliyor_ = false;
    DijitalRaporSaglayici::Izleme izleme_;
    std::function<QString(QString)> yolSor_;
    std::function<void(QString, QString)> hata_;
    QWidget *icerik_ = nullptr;
    QWidget *ustYeri_ = nullptr;
    DpxTablo *tablo_ = nullptr;
    DpxDugme *csv_ = nullptr;
};

} // namespace tarvix

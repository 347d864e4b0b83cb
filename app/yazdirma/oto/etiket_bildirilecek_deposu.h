#pragma once

#include "app/yazdirma/is_dongusu/is_turu.h"
#include "app/yazdirma/oto/baski_kayitlari.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace tarvix {

class Kapsayici;

// The orders whose label this computer printed but whose printed report the server has not
// taken yet ("etiket_bildirilecek.json"). It outlives a crash or a restart: an order enters as
// soon as the printer accepted its job and leaves only when a report was accepted or rejected,
// so a label is never printed twice and no report is lost. Read at first use, replaced whole on
// every change; this object is the file's one writer.
class EtiketBildirilecekDeposu {
public:
    static constexpr const char *kDosyaAdi = "etiket_bildirilecek.json";

    struct Kayit {
        qint64 firma = 0;
        BekleyenSiparis siparis;
        QDateTime zaman;

        // company id, "|", the order's key
        QString anahtar() const;
    };

    explicit EtiketBildirilecekDeposu(Kapsayici &kapsayici);
    explicit EtiketBildirilecekDeposu(QString yol);

    static QString anahtar(qint64 firma, const BekleyenSiparis &siparis);

    bool iceriyor(const QString &anahtar);
    // Adds or refreshes an entry and writes the file.
    void ekle(qint64 firma, const BekleyenSiparis &siparis, const QDateTime &zaman);
    void cikar(const QString &anahtar);
    // The company's entries, oldest first.
    QList<Kayit> firmaninKayitlari(qint64 firma);
    const QString &yol() const { return yol_; }

private:
    void yukle();
    void yaz();

    QString yol_;
    bool yuklendi_ = false;
    QList<Kayit> kayitlar_;
};

EtiketBildirilecekDeposu &etiketBildirilecekProvider(Kapsayici &kapsayici);

// An order as a job of the job cycle: its key "kanal|siparis_no", and back.
IsKimligi etiketIsKimligi(const BekleyenSiparis &siparis);
BekleyenSiparis etiketSiparisi(const IsKimligi &is);

// One company's entries of the store as the job cycle's owed reports.
class EtiketBildirilecekIsler final : public BildirilecekIsler {
public:
    EtiketBildirilecekIsler(EtiketBildirilecekDeposu &depo, qint64 firma) : depo_(depo), firma_(firma) {}

    QList<IsKimligi> kayitlar() override;
    bool iceriyor(const QString &anahtar) override;
    QCoro::Task<> ekle(IsKimligi is, QDateTime zaman) override;
    void cikar(const QString &anahtar) override;

private:
    QString depoAnahtari(const QString &anahtar) const;

    EtiketBildirilecekDeposu &depo_; // the process's
    qint64 firma_;
};

} // namespace tarvix

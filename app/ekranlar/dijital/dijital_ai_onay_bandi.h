#pragma once

// The approval band above the content calendar's month: the month's posts waiting for AI
// approval as thumbnails, the warnings for those past their time or without a picture, "Yalnız
// bunları göster", and approve all / reject all through dijitalAiKarar. It keeps no data: the
// calendar builds it again from its month (ogeleriAyarla), so a refresh after a decision removes
// the decided posts.

#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_yetki.h"

#include <QDateTime>
#include <QList>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class Kapsayici;

class DijitalAiOnayBandi : public QWidget {
    Q_OBJECT
public:
    using Saat = std::function<QDateTime()>;
    static constexpr int kKare = 50;
    static constexpr int kAralik = 6;

    // ogeler: the month's waiting posts, in the month's order. yalnizBunlar: shows only these
    // posts (the calendar's status filter on "ai_onay_bekliyor"); none: no such button.
    DijitalAiOnayBandi(Kapsayici &oturum, QList<DjTakvimOgesi> ogeler,
                       std::function<void()> yalnizBunlar = {}, QWidget *ust = nullptr, Saat saat = {});
    ~DijitalAiOnayBandi() override;

    // The band again for the month's new list (and the filter's callback).
    void ogeleriAyarla(QList<DjTakvimOgesi> ogeler, std::function<void()> yalnizBunlar = {});
    const QList<DjTakvimOgesi> &ogeler() const { return ogeler_; }

    bool mesgul() const { return mesgul_; }
    int gecmisSayisi() const { return gecmis_; }
    int gorselsizSayisi() const { return gorselsiz_; }
    QString baslik() const;
    QString uyari() const;
    DpxDugme *onaylaDugmesi() const { return onayla_; }
    DpxDugme *reddetDugmesi() const { return reddet_; }
    DpxDugme *yalnizBunlarDugmesi() const { return yalniz_; }
    QList<QWidget *> kareler() const;

    // Approve all / reject all: the decision for every item, in band order.
    void karar(const QString &aksiyon);

Q_SIGNALS:
    // "Yalnız bunları göster" was pressed (also when a callback was given).
    void yalnizBunlarIstendi();
    // A thumbnail was clicked: the post's detail is the caller's to open.
    void ogeAcildi(qint64 id);
    // A decision of the band ended (true: the server answered).
    void kararBitti(bool cevaplandi);

private:
    void kur();
    void dugmeleriCiz();
    void mesgulAyarla(bool m);

    Kapsayici &oturum_;
    QList<DjTakvimOgesi> ogeler_;
    std::function<void()> yalnizBunlar_;
    Saat saat_;
    DijitalYetkiSaglayici::Izleme yetki_;
    bool mesgul_ = false;
    int gecmis_ = 0, gorselsiz_ = 0;
    QVBoxLayout *duzen_ = nullptr;
    QLabel *baslik_ = nullptr;
    QLabel *uyari_ = nullptr;
    QWidget *kareKutusu_ = nullptr;
    QHBoxLayout *dugmeDuzeni_ = nullptr;
    DpxDugme *onayla_ = nullptr;
    DpxDugme *reddet_ = nullptr;
    DpxDugme *yalniz_ = nullptr;
};

} // namespace tarvix

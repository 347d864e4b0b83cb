#pragma once

#include "app/ekranlar/siparis_kontrol/sk_gecmis.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace tarvix {

class SkIstasyon;
class TokensizIstemci;

// An item's 48 px picture with 8 px corners, covering the square: loaded only through the tokenless
// client and only from an http(s) address; the placeholder for anything else and while it loads
// or when it cannot be had.
class SkKalemGorseli : public QWidget {
    Q_OBJECT
public:
    SkKalemGorseli(const QString &adres, TokensizIstemci *gorseller, QWidget *ust = nullptr);
    bool resimVar() const { return !resim_.isNull(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QImage resim_;
};

// The large block that tells what to do with the parcel in hand: ready before any scan, waiting
// while the server is asked, else the verdict in the answer's colours with the order, its note,
// the packed-cancellation strip with "Rafa döndü" and the order's items. Drawn from its inputs
// alone; its height is reserved so the page under it does not jump between the forms.
class SkKararPaneli : public QWidget {
    Q_OBJECT
public:
    using RafaDondu = std::function<void(const SkSonuc &sonuc)>;

    // gorseller: the items' pictures come through it; none shows the placeholder for every item.
    explicit SkKararPaneli(RafaDondu rafaDondu, TokensizIstemci *gorseller = nullptr, QWidget *ust = nullptr);
    void goster(const std::optional<SkGecmisKaydi> &kayit, bool duzenle, bool mesgul);

    static constexpr int kGecisMs = 180;

    // The note shown for an answer: its own, else the decision's default.
    static QString notMetni(const SkSonuc &sonuc);
    // The heading over the items.
    static QString kalemBasligi(const SkSonuc &sonuc);
    // The packed strip's text.
    static QString paketlenmisMetni(const SkSonuc &sonuc, bool rafada, bool duzenle);

private:
    void temizle();
    QWidget *hazir();
    QWidget *bekliyor(const QString &barkod);
    QWidget *cevap(const SkGecmisKaydi &kayit, bool duzenle, bool mesgul);

    RafaDondu rafaDondu_;
    TokensizIstemci *gorseller_;
    QVBoxLayout *kok_;
    QWidget *icerik_ = nullptr;
    QString imza_; // what the panel shows, so only a change fades in
};

// Today's scans on this computer, newest first, with their verdicts; a click brings a scan back
// into the decision panel; a summary of the counts and "Temizle".
class SkGecmisKarti : public QWidget {
    Q_OBJECT
public:
    SkGecmisKarti(const SkIstasyon &istasyon, std::function<void(int no)> sec, std::function<void()> temizle,
                  QWidget *ust = nullptr);
    void yenile();

private:
    const SkIstasyon &istasyon_;
    std::function<void(int)> sec_;
    class QLabel *ozet_;
    class DpxDugme *temizle_;
    QVBoxLayout *satirlar_;
    QWidget *satirAlani_;
};

} // namespace tarvix

#pragma once

#include "app/ekranlar/siparis_kontrol/sk_gecmis.h"

#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace tarvix {

class SkIstasyon;

// The large block that tells what to do with the parcel in hand: ready before any scan, waiting
// while the server is asked, else the verdict in the answer's colours with the order, its note,
// the packed-cancellation strip with "Rafa döndü" and the order's items. Drawn from its inputs
// alone; its height is reserved so the page under it does not jump between the forms.
class SkKararPaneli : public QWidget {
    Q_OBJECT
public:
    using RafaDondu = std::function<void(const SkSonuc &sonuc)>;

    explicit SkKararPaneli(RafaDondu rafaDondu, QWidget *ust = nullptr);
    void goster(const std::optional<SkGecmisKaydi> &kayit, bool duzenle, bool mesgul);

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
    QVBoxLayout *kok_;
    QWidget *icerik_ = nullptr;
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

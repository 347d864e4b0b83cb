#pragma once

#include "app/asistan/asistan_ozet_saglayici.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QVariantAnimation;
class QVBoxLayout;

namespace tarvix {

class AsistanBalonu;
class AsistanCipDugmesi;
class AsistanOzetSeridi;
class AsistanSohbet;
class DpxDugme;
class Kapsayici;
struct AsistanCip;

// The assistant in the shell's right-hand region: the header with the orb and the summary's day,
// the summary strip, the conversation, the quick questions while nothing was asked yet, and the
// input. A new one is made at each opening; the conversation and the summary belong to the
// session.
class AsistanPaneli : public QWidget {
    Q_OBJECT
public:
    static inline const QStringList kHizliSorular = {
        QStringLiteral("Bugünkü siparişler"), QStringLiteral("Kargo bekleyen"),
        QStringLiteral("Stoğu biten ürünler"), QStringLiteral("Bugünün gündemi")};

    // kapat closes the region (the header's "Kapat (Esc)").
    AsistanPaneli(Kapsayici &oturum, std::function<void()> kapat, QWidget *ust = nullptr);
    ~AsistanPaneli() override;

    // Sends a text, or the input's when none is given (then cleared), and gives the input the
    // focus back.
    void gonder(const QString &metin = QString());

    QPlainTextEdit *girdi() const { return girdi_; }
    int balonSayisi() const { return int(balonlar_.size()); }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void showEvent(QShowEvent *olay) override;

private:
    void sohbetDegisti();
    void ozetDegisti();
    void mesgulGoster();
    void sonaKaydir(bool canli);
    void girdiBoyunuAyarla();

    Kapsayici &oturum_;
    AsistanSohbet &sohbet_;
    std::function<void()> kapat_;
    AsistanOzetSaglayici::Izleme ozet_;
    QLabel *altBaslik_;
    AsistanOzetSeridi *serit_;
    QScrollArea *liste_;
    QWidget *listeIcerigi_;
    QVBoxLayout *balonYerlesimi_;
    QList<AsistanBalonu *> balonlar_;
    QWidget *hizliSorular_;
    QList<AsistanCipDugmesi *> hizliDugmeler_;
    QPlainTextEdit *girdi_;
    DpxDugme *gonderDugmesi_;
    DpxDugme *yeniSohbet_;
    QVariantAnimation *kaydirma_;
    bool ilkGosterim_ = true;
};

} // namespace tarvix

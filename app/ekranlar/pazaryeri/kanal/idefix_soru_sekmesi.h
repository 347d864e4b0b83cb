#pragma once

// The "sorular" tab of the idefix channel screen: the type, status and search filters, the last
// sync, one card per product question or order message with its answer field, the answers and
// the full sync one at a time, and the answers whose outcome is open under the list.

#include "app/ekranlar/pazaryeri/kanal/kanal_sekme_yerleri.h"

#include <QHash>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class BekleyenYazmalar;
class DpxBos;
class DpxDugme;
class DpxSeciciTaban;
class IdefixSoruDenetleyici;
class Kapsayici;
struct IdfSoru;

class IdefixSorularSekmesi : public QWidget {
    Q_OBJECT
public:
    // bekleyen: the answers' pending file; unset, the signed-in user's file of the module.
    explicit IdefixSorularSekmesi(Kapsayici &oturum, QWidget *ust = nullptr,
                                  std::shared_ptr<BekleyenYazmalar> bekleyen = {});
    ~IdefixSorularSekmesi() override;

    IdefixSoruDenetleyici &denetleyici() { return *d_; }
    // The answer typed for a question (kept across rebuilds of the list), and its send: the
    // checks, the confirmation, the write and its outcome; and the full sync.
    QString yazilan(const QString &anahtar) const { return metinler_.value(anahtar); }
    void cevapla(const IdfSoru &soru);
    void senkron();

Q_SIGNALS:
    // The waiting count of a newer list differs from the one before: the channel's badges read
    // again.
    void bekleyenDegisti();

private:
    friend struct IdefixSorularSekmesiIsleri;
    void ciz();
    void listeyiKur();
    void dugmeleriAyarla();
    bool mesgul() const;

    IdefixSoruDenetleyici *d_;
    KanalSekmeIskeleti iskelet_;
    KanalListeYerleri yerler_;
    QLabel *eski_, *senkronSatiri_;
    DpxSeciciTaban *tur_, *durum_;
    DpxDugme *senkron_, *yenile_;
    QList<DpxDugme *> yazmaDugmeleri_;
    QHash<QString, QString> metinler_;
    // The open answers' texts at the last drawing, by question key.
    QHash<QString, QString> acikOnce_;
    // What the list was last built from, so a busy change only enables and disables.
    QString kurulan_;
    bool onayda_ = false;
};

} // namespace tarvix

#pragma once

// The product card's two edit dialogs: "Kart Bilgileri" (name, codes, type, unit, category,
// brand, shipping measures, description) and "Ürün Görseli" (the cover picture replaced or
// removed). Each keeps its operation id while what it sends stays the same after a write whose
// answer was lost, so pressing again can only bring back the first answer; such a loss calls
// belirsiz, so that the card is read again.

#include "app/ekranlar/depo/depo_karti.h"
#include "app/ekranlar/depo/kart/kart_kurallari.h"
#include "app/kit/yuklenecek_gorsel.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <utility>

namespace tarvix {

class DpxAlan;
class DpxFormDurumu;
class DpxGirdi;
class DpxGorselAlani;
class DpxOneriGirdisi;
class Kapsayici;
class KartGorseli;
class UrunOlculeri;
struct FiyatArayuzu;
template <class T> class DpxSecici;

// What both bodies share: the save's editor state (the window's, else one of its own), the toasts
// and error boxes, and a write that keeps its operation id for the same request after a lost
// answer.
class KartDuzenleGovdesi : public QWidget {
    Q_OBJECT
public:
    bool mesgul() const;
    // Something was typed or picked since the dialog opened.
    virtual QCoro::Task<> kaydet() = 0;
    virtual bool kirli() const = 0;
    // The fields by the key the server names them with in a refused write.
    virtual QList<std::pair<QString, DpxAlan *>> alanKayitlari() const { return {}; }
    // The window's editor state: the write keeps it busy and puts a refusal's field errors under
    // its fields.
    void durumAyarla(DpxFormDurumu &durum);

Q_SIGNALS:
    void kaydedildi();

protected:
    KartDuzenleGovdesi(Kapsayici &oturum, std::function<void()> belirsiz, const FiyatArayuzu *soz,
                       QWidget *ust);

    const FiyatArayuzu &soz() const;
    // What the body shows of a save under way beside the window's own.
    virtual void mesgulGoster(bool) {}
    // Sends what yazici makes under the operation id of the last write of the same istek whose
    // answer was lost, else a fresh one; then the toast (the server's message, or basari) and the
    // dialog closed with true, or the error box under hataBasligi.
    QCoro::Task<> yaz(QString istek, std::function<QCoro::Task<QString>(QString islemId)> yazici,
                      QString basari, QString alt, QString hataBasligi);

    Kapsayici &oturum_;

private:
    std::function<void()> belirsiz_;
    const FiyatArayuzu *soz_;
    QPointer<DpxFormDurumu> durum_;
    QMetaObject::Connection mesgulBagi_;
    QString belirsizIstek_;
    QString belirsizId_;
};

class KartBilgiGovdesi : public KartDuzenleGovdesi {
    Q_OBJECT
public:
    KartBilgiGovdesi(Kapsayici &oturum, UrunKartiDetayi detay, std::function<void()> belirsiz = {},
                     const FiyatArayuzu *soz = nullptr, QWidget *ust = nullptr);

    // The "Kaydet" button: checks, the barcode question, then the write; closes the dialog with
    // true once saved.
    QCoro::Task<> kaydet() override;
    KartBilgiGirdisi girdi() const;
    bool kirli() const override;
    QList<std::pair<QString, DpxAlan *>> alanKayitlari() const override { return kayitlar_; }

    DpxGirdi *ad() const { return ad_; }
    DpxGirdi *kod() const { return kod_; }
    DpxGirdi *barkod() const { return barkod_; }
    DpxSecici<QString> *stokTipi() const { return tip_; }
    DpxSecici<QString> *birim() const { return birim_; }
    UrunOlculeri *olculer() const { return olculer_; }

private:
    UrunKartiDetayi detay_;
    QString tipDegeri_;
    QString birimDegeri_;
    DpxGirdi *ad_;
    DpxGirdi *kod_;
    DpxGirdi *barkod_;
    DpxSecici<QString> *tip_;
    DpxSecici<QString> *birim_;
    DpxOneriGirdisi *kategori_;
    DpxOneriGirdisi *marka_;
    UrunOlculeri *olculer_;
    DpxGirdi *aciklama_;
    KartBilgiGirdisi ilk_;
    QList<std::pair<QString, DpxAlan *>> kayitlar_;
};

// Shows "Kart Bilgileri"; true when the card was saved. A click outside does not close it.
QCoro::Task<bool> kartBilgiPenceresi(QWidget *baglam, Kapsayici &oturum, UrunKartiDetayi detay,
                                     std::function<void()> belirsiz = {});

class KapakGorseliGovdesi : public KartDuzenleGovdesi {
    Q_OBJECT
public:
    KapakGorseliGovdesi(Kapsayici &oturum, UrunKarti kart, std::function<void()> belirsiz = {},
                        const FiyatArayuzu *soz = nullptr, QWidget *ust = nullptr);

    // "Kapak Yap" (sil false) and "Kapağı Kaldır" (sil true).
    QCoro::Task<> gonder(bool sil);
    QCoro::Task<> kaydet() override { return gonder(false); }
    bool kirli() const override { return !secilen_.isEmpty(); }
    const YuklenecekGorseller &secilen() const { return secilen_; }

    DpxGorselAlani *alan() const { return alan_; }
    KartGorseli *mevcut() const { return mevcut_; }
    // "Kapağı Kaldır"; null for a card without a picture.
    QWidget *kaldir() const { return kaldir_; }

protected:
    void mesgulGoster(bool mesgul) override;

private:
    UrunKarti kart_;
    YuklenecekGorseller secilen_;
    KartGorseli *mevcut_;
    DpxGorselAlani *alan_;
    QWidget *kaldir_ = nullptr;
};

// Shows "Ürün Görseli"; true when the cover was changed or removed.
QCoro::Task<bool> kapakGorseliPenceresi(QWidget *baglam, Kapsayici &oturum, UrunKarti kart,
                                        std::function<void()> belirsiz = {});

} // namespace tarvix

#pragma once

// An invoice's note and stock category: the list's note and category dialogs and the note card of
// the invoice detail. Each write goes once under its request id; an unclear outcome is checked by
// reading the invoice back, and the same content sent again carries the same id.

#include "app/ekranlar/fatura/fat_detay.h"
#include "app/ekranlar/fatura/fat_fatura_duzenleyicisi.h"
#include "app/ekranlar/fatura/fat_sonuclar.h"

#include <QList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DpxBaglanti;
class DpxDugme;
class DpxFormKarti;
class FatNot;

// The part of a note the user edits: the lines that do not begin (after blanks) with "[İptal]",
// joined by line feeds and trimmed. Cancellation records are never edited nor sent.
QString fatDuzenlenebilirNot(const QString &notu);
// Whether the note read back holds what was sent (line ends of either kind).
bool fatNotKaydedildiMi(const QString &okunan, const QString &gonderilen);
// "Not en çok N karakter olabilir." when the text is too long, else empty.
QString fatNotSiniri(const QString &metin, int azami);

// The list's note dialog.
class FatNotPenceresi : public FatFaturaDuzenleyicisi<FatNotSonucu> {
    Q_OBJECT
public:
    FatNotPenceresi(Kapsayici &oturum, qint64 id, QString faturaNo, const QString &notu, QString surum,
                    int azami, QWidget *ust = nullptr);

    FatNotAlani *alan() const { return alan_; }
    const QString &surum() const { return surum_; }
    const QStringList &iptalSatirlari() const { return iptal_; }
    bool bayat() const { return bayat_; }
    DpxDugme *gunceliYukleDugmesi() const { return gunceli_; }
    // The note differs from the one the dialog opened with (or last loaded).
    bool kirli() const override;

    QCoro::Task<> kaydet();
    QCoro::Task<> gunceliYukle();

protected:
    std::function<void()> eylem() override;
    void yenile() override;
    Bildirim basari(const FatYazmaSonucu<FatNotSonucu> &sonuc) const override;
    // A refusal for a note changed meanwhile offers to load the current one.
    void reddedildi(const FatHata &hata) override;

private:
    void iptalleriGoster();

    QString surum_;
    int azami_;
    QString ilk_;
    QStringList iptal_;
    bool bayat_ = false;
    QWidget *iptalKutusu_;
    QLabel *iptalMetni_;
    FatNotAlani *alan_;
    DpxDugme *gunceli_;
};

// Shows the note dialog; true when the note was saved.
QCoro::Task<bool> fatNotPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 id, QString faturaNo,
                                  QString notu, QString surum, int azami);

// The category dialog: one row per stock type (the options' list, or the six built in) and
// "Kategoriyi kaldır"; "Kaydet" only once another choice is made.
class FatKategoriPenceresi : public FatFaturaDuzenleyicisi<FatKategoriSonucu> {
    Q_OBJECT
public:
    FatKategoriPenceresi(Kapsayici &oturum, qint64 id, QString faturaNo, QString yon, QString mevcut,
                         QList<FatKodEtiket> tipler, QWidget *ust = nullptr);

    // The types offered, in order, without the removing row.
    const QList<FatKodEtiket> &tipler() const { return tipler_; }
    const QString &secili() const { return secili_; }
    void sec(const QString &kod);
    // Another type is chosen than the invoice's.
    bool kirli() const override;

    QCoro::Task<> kaydet();

protected:
    std::function<void()> eylem() override;
    void yenile() override;
    Bildirim basari(const FatYazmaSonucu<FatKategoriSonucu> &sonuc) const override;

private:
    QString yon_, mevcut_, secili_;
    QList<FatKodEtiket> tipler_;
    QList<QWidget *> satirlar_;
};

QCoro::Task<bool> fatKategoriPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 id, QString faturaNo,
                                       QString yon, QString mevcut, QList<FatKodEtiket> tipler);

// The note card of the invoice detail: the cancellation lines (locked), the note, and, when it may
// be edited, "Düzenle" turning it into the editor card (DpxFormKarti) with the field, "Vazgeç"
// and "Kaydet": leaving a changed note asks first, a refusal naming the note shows under it. The
// detail screen builds it anew with each detail it reads; mesgul tells it when a write starts and
// ends.
class FatNotKarti : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        FatDetay detay{};
        bool duzenlenebilir = false;
        int azami = 5000;
        std::function<void(bool)> mesgul{};
    };

    FatNotKarti(Kapsayici &oturum, Ayar ayar, QWidget *ust = nullptr);

    bool duzenleniyor() const { return duzenleniyor_; }
    bool mesgul() const;
    // The outcome line of the last save: what of a refusal did not go under the note, the limit.
    QString hata() const;
    const QString &uyari() const { return uyari_; }
    const QString &kimlik() const { return kimlik_; }
    FatNotAlani *alan() const { return alan_; }
    DpxBaglanti *duzenleBaglantisi() const { return duzenle_; }
    // The text shown while not editing ("Not yok." or the note's editable part).
    QString gosterilen() const;

    void baslat();
    void birak();
    QCoro::Task<> kaydet();

private:
    void ciz();

    Kapsayici &oturum_;
    Ayar ayar_;
    bool duzenleniyor_ = false;
    QString kimlik_;
    std::optional<QString> imza_;
    QString uyari_;
    DpxBaglanti *duzenle_ = nullptr;
    QLabel *metin_ = nullptr;
    DpxFormKarti *duzenleme_ = nullptr;
    FatNotAlani *alan_ = nullptr;
    FatNot *uyariNotu_ = nullptr;
    DpxDugme *vazgec_ = nullptr;
    DpxDugme *kaydet_ = nullptr;
};

} // namespace tarvix

#pragma once

#include "app/ekranlar/depo/sayim/sayim_kayitlari.h"
#include "app/ekranlar/depo/ortak/liste_parcalari.h"
#include "app/ekranlar/depo/sayim_sorgusu.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DepoKutu;
class DpxDugme;
class DpxGirdi;
class DpxKpi;
class DpxTablo;
class HalkaGrafigi;

// "07.03.2024" of "2024-03-07 10:15"; "—" for the empty text; a text whose first ten characters
// are not three parts joined by "-" as it is.
QString sayimTarihMetni(const QString &metin);
// The progress strip's stage, 0 … 4: 3 with a difference, 2 with counted products, 1 with a
// count shown, 0 without; a count that is no longer open stands at 4.
int sayimAsamasi(const SayimSayfasi &sayfa);
// What the scan card says where the scan field would be: a closed count's note, or that an open
// count is read-only for this user. Empty when the user may count.
QString sayimKapaliNotu(const SayimBasligi &sayim, bool yazabilir);
// "+2", "-1,5", "0": a difference as the count shows it.
QString sayimFarkMetni(double fark);

// The four tiles: counted products, differences, missing / surplus and the count's date; four,
// two or one a row by the width.
class SayimKpileri : public DepoKpiSirasi {
    Q_OBJECT
public:
    explicit SayimKpileri(QWidget *ust = nullptr);
    void ayarla(const SayimSayfasi &sayfa);
};

// The five steps of a count, those done ticked and the current one marked.
class SayimAdimSeridi : public QWidget {
    Q_OBJECT
public:
    static const QStringList &adimlar();
    explicit SayimAdimSeridi(QWidget *ust = nullptr);
    void ayarla(int asama);
    int asama() const { return asama_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    int asama_ = 0;
};

// The last line written: the product, its system stock, the counted quantity with its steppers
// and the live difference, and "Miktarı Onayla", which puts the typed quantity in place of the
// counted one.
class SonOkutmaPaneli : public QWidget {
    Q_OBJECT
public:
    // kartId, miktar: written with "set".
    using Onay = std::function<void(qint64, double)>;
    SonOkutmaPaneli(Onay onay, std::function<void(const QString &, const QString &)> hata,
                    QWidget *ust = nullptr);
    void ayarla(const SayimOkutma &okutma, bool mesgul);
    DpxGirdi *alan() const { return alan_; }
    QLabel *farkEtiketi() const { return fark_; }
    DpxDugme *onayDugmesi() const { return onay_; }
    void adimla(int adim);
    void onayla();

private:
    void farkYenile();

    Onay onayEylemi_;
    std::function<void(const QString &, const QString &)> hata_;
    SayimOkutma okutma_;
    bool mesgul_ = false;
    QLabel *ad_;
    QLabel *kodlar_;
    QLabel *sistem_;
    DpxGirdi *alan_;
    QLabel *fark_;
    DpxDugme *onay_;
};

// The body of the count screen: KPI row, progress strip, then the scan card, the lines, the
// difference analysis and the count picker (two columns from 1100 px, one below); a notice card
// without warehouses or without a count shown.
class SayimGovdesi : public QWidget {
    Q_OBJECT
public:
    struct Eylemler {
        std::function<void()> okut{};
        std::function<void(qint64, double, QString)> satir{};
        std::function<void(const SayimSatiri &)> duzelt{};
        std::function<void(qint64)> sec{};
        std::function<void(const QString &)> listeSec{};
        std::function<void()> yeniSayim{};
        std::function<void(const QString &, const QString &)> hata{};
    };

    // okutma: the screen's scan field, placed in the scan card.
    SayimGovdesi(DpxGirdi *okutma, Eylemler eylemler, QWidget *ust = nullptr);
    void ayarla(const SayimSayfasi &sayfa, const SayimSorgusu &sorgu,
                const std::optional<SayimOkutma> &sonOkutma, bool mesgul);

    SayimKpileri *kpiler() const { return kpiler_; }
    SayimAdimSeridi *adimlar() const { return adimlar_; }
    SonOkutmaPaneli *sonOkutma() const { return sonOkutma_; }
    DpxTablo *satirTablosu() const { return tablo_; }
    HalkaGrafigi *halka() const { return halka_; }
    QWidget *okutmaKarti() const { return okutmaKarti_; }
    QLabel *kapaliNot() const { return kapaliNot_; }
    QWidget *okutmaDugmesi() const { return okutDugmesi_; }
    QList<DepoKutu *> seciciSatirlari() const { return seciciSatirlari_; }
    QWidget *bosKart() const { return bosKart_; }
    QWidget *depoYokKarti() const { return depoYokKarti_; }
    // The legend's rows as shown: "Eksik 3 · %30".
    QStringList lejant() const { return lejant_; }
    bool ikiSutun() const { return ikiSutun_; }

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    QWidget *okutmaKartiKur(DpxGirdi *okutma);
    void okutmaKartiYenile(const SayimSayfasi &sayfa, const std::optional<SayimOkutma> &sonOkutma,
                           bool mesgul);
    void satirlariYenile(const SayimSayfasi &sayfa);
    void farklariYenile(const SayimSayfasi &sayfa);
    void seciciYenile(const SayimSayfasi &sayfa, const SayimSorgusu &sorgu);
    void bosKartYenile(const SayimSayfasi &sayfa, const SayimSorgusu &sorgu);
    void yerlestir();

    Eylemler eylemler_;
    QVBoxLayout *dizi_;
    QWidget *depoYokKarti_;
    SayimKpileri *kpiler_;
    SayimAdimSeridi *adimlar_;
    QWidget *bosKart_;
    QVBoxLayout *bosIcerik_;
    QWidget *alan_;
    QWidget *solSutun_;
    QWidget *sagSutun_;
    QWidget *okutmaKarti_;
    QLabel *okutmaBaslik_;
    QLabel *okutmaAlt_;
    QWidget *durumPili_;
    QWidget *okutmaAlani_;
    QWidget *okutDugmesi_;
    QWidget *okutDonen_;
    QLabel *kapaliNot_;
    SonOkutmaPaneli *sonOkutma_;
    QWidget *satirlarKarti_;
    QLabel *satirSayisi_;
    QVBoxLayout *satirIcerik_;
    DpxTablo *tablo_ = nullptr;
    QWidget *satirBos_ = nullptr;
    QVBoxLayout *farkIcerik_;
    HalkaGrafigi *halka_ = nullptr;
    QStringList lejant_;
    QLabel *seciciBaslik_;
    QWidget *seciciBaglanti_;
    QVBoxLayout *seciciIcerik_;
    QList<DepoKutu *> seciciSatirlari_;
    bool ikiSutun_ = false;
    bool yerlesti_ = false;
};

} // namespace tarvix

#pragma once

#include "app/ekranlar/depo/islem_kimligi.h"
#include "app/ekranlar/depo/yeni_kayit_govdesi.h"
#include "app/ekranlar/depo/sayim/sayim_kayitlari.h"

#include <QDate>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;

namespace tarvix {

class DepoKutu;
class DpxGirdi;
class Kapsayici;
template <class T> class DpxSecici;

// "Yeni Sayım": the warehouse, an optional name and the date; starts the count on the server and
// gives its id, none when closed. Not closed by a click outside.
QCoro::Task<std::optional<qint64>> yeniSayimPenceresi(QWidget *baglam, Kapsayici &oturum,
                                                      QList<IdAd> depolar);
// The products that share a scanned barcode: the one picked, none for "Vazgeç" or a click outside.
QCoro::Task<std::optional<DepoKarti>> adaySecPenceresi(QWidget *baglam, QList<DepoKarti> adaylar);
// A line's counted quantity typed anew: 0 or more, none when closed.
QCoro::Task<std::optional<double>> miktarDuzeltPenceresi(QWidget *baglam, SayimSatiri satir);
// What happens to products never scanned: "dokunma" or "sifirla", none when closed. Not closed by a
// click outside.
QCoro::Task<std::optional<QString>> sayimTamamlaPenceresi(QWidget *baglam, SayimBasligi sayim,
                                                          SayimOzeti ozet, qint64 tahmin);

// The new-count dialog's body (public for tests). It keeps its operation id while its input
// stays the same, so "Sayımı Başlat" again after an answer that never came can only bring back
// the first count.
class YeniSayimGovdesi : public YeniKayitGovdesi {
    Q_OBJECT
public:
    YeniSayimGovdesi(Kapsayici &oturum, QList<IdAd> depolar, Sorular sorular = {}, QWidget *ust = nullptr);

    std::optional<qint64> depo() const { return depo_; }
    DpxGirdi *adAlani() const { return ad_; }
    DpxSecici<qint64> *depoSecici() const { return secici_; }

    // The date picker's range: 1 January two years back to 31 December of the next year.
    static QDate enAzTarih(const QDate &bugun);
    static QDate enFazlaTarih(const QDate &bugun);

    QCoro::Task<> baslat();
    QString girdi() const override;

private:
    std::optional<qint64> depo_;
    DpxGirdi *ad_;
    DpxSecici<qint64> *secici_;
};

// The correction dialog's body (public for tests).
class MiktarDuzeltGovdesi : public QWidget {
    Q_OBJECT
public:
    explicit MiktarDuzeltGovdesi(SayimSatiri satir,
                                 std::function<void(const QString &, const QString &)> hata,
                                 QWidget *ust = nullptr);
    DpxGirdi *sayilanAlani() const { return sayilan_; }
    QLabel *farkSatiri() const { return fark_; }
    // A number of 0 or more, or the "Geçersiz miktar" error and none.
    std::optional<double> oku();
    void kaydet();

private:
    void farkYenile();

    SayimSatiri satir_;
    std::function<void(const QString &, const QString &)> hata_;
    DpxGirdi *sayilan_;
    QLabel *fark_;
};

// The completion dialog's body (public for tests).
class SayimTamamlaGovdesi : public QWidget {
    Q_OBJECT
public:
    SayimTamamlaGovdesi(const SayimBasligi &sayim, const SayimOzeti &ozet, qint64 tahmin,
                        QWidget *ust = nullptr);
    const QString &secim() const { return secim_; }
    void sec(const QString &deger);
    QString ozetMetni() const;
    QString sifirlaMetni() const;
    QList<DepoKutu *> secenekler() const { return secenekler_; }

private:
    void yenile();

    QString secim_ = QStringLiteral("dokunma");
    QLabel *ozet_;
    QLabel *sifirla_;
    QList<DepoKutu *> secenekler_;
    QList<QWidget *> isaretler_;
};

} // namespace tarvix

#include "app/teams/teams_ortak.h"

#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_sor.h"
#include "app/kit/toast_yuvasi.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/teams/teams_models.h"
#include "app/teams/teams_palet.h"

#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

namespace tarvix::teams {

QString hataMetni(const std::exception &hata) {
    if (const auto *api = dynamic_cast<const ApiException *>(&hata))
        return api->message();
    QString metin = QString::fromUtf8(hata.what());
    if (const qsizetype i = metin.indexOf(QStringLiteral("ApiException: ")); i >= 0)
        metin.remove(i, 14);
    if (const qsizetype i = metin.indexOf(QStringLiteral("Exception: ")); i >= 0)
        metin.remove(i, 11);
    return metin;
}

QString hataMetni(const std::exception_ptr &hata) {
    if (!hata)
        return {};
    try {
        std::rethrow_exception(hata);
    } catch (const std::exception &h) {
        return hataMetni(h);
    } catch (...) {
        return api_hata::kIslemTamamlanamadi;
    }
}

void bildir(QWidget *baglam, const QString &metin) {
    if (!baglam)
        return;
    // The workspace shows one message bar at a time: the newest says what matters now.
    static quint64 oncekiAnahtar = 0;
    ToastYuvasi &yuva = ToastYuvasi::ornek();
    if (oncekiAnahtar)
        yuva.kaldir(oncekiAnahtar);
    oncekiAnahtar = yuva.ekle(baglam->window(), {metin, QString(), false, 0});
}

void hatayiGoster(QWidget *hata) {
    QPointer<QWidget> h(hata);
    QTimer::singleShot(0, hata, [h] {
        for (QWidget *w = h ? h->parentWidget() : nullptr; w; w = w->parentWidget())
            if (auto *k = qobject_cast<QScrollArea *>(w)) {
                k->ensureWidgetVisible(h, 0, 24);
                return;
            }
    });
}

QCoro::Task<bool> onayIste(QWidget *baglam, QString baslik, QString mesaj, QString onayEtiketi) {
    DpxOnayAyari ayar;
    ayar.metin = std::move(mesaj);
    ayar.tehlike = true;
    const bool sonuc = co_await dpxOnay(baglam, std::move(baslik), std::move(onayEtiketi), std::move(ayar));
    co_return sonuc;
}

QCoro::Task<std::optional<QString>> metinSor(QWidget *baglam, QString ilkMetin) {
    DpxSorAyari ayar;
    ayar.metin = QStringLiteral("Proje adı"); // the field's label while it holds the name
    ayar.ilkMetin = std::move(ilkMetin);
    ayar.enFazla = kProjeAdiEnFazla;
    std::optional<QString> ad = co_await dpxSor(baglam, QStringLiteral("Projeyi yeniden adlandır"),
                                                QStringLiteral("Proje adı"), std::move(ayar));
    co_return ad;
}

std::optional<QDateTime> tarihCoz(const std::optional<QString> &metin) {
    if (!metin || metin->trimmed().isEmpty())
        return std::nullopt;
    return teamsParseDate(metin->trimmed());
}

QString saatMetni(const std::optional<QString> &metin) {
    // Every row measured shows it: read without the local zone (its written hour either way).
    if (!metin || metin->trimmed().isEmpty())
        return {};
    const std::optional<QDateTime> zaman = teamsParseFields(metin->trimmed());
    if (!zaman)
        return {};
    return zaman->time().toString(QStringLiteral("HH:mm"));
}

QRgb teamsRenk(qint64 n) {
    const qint64 i = n % qint64(palet::kUyeRenkleri.size());
    return palet::kUyeRenkleri[std::size_t(i < 0 ? -i : i)];
}

QString basHarf(const QString &ad) {
    const QString temiz = ad.trimmed();
    if (temiz.isEmpty())
        return QStringLiteral("?");
    const QChar ilk = temiz.front();
    if (ilk == QLatin1Char('i'))
        return QStringLiteral("İ");
    if (ilk == QChar(0x0131))
        return QStringLiteral("I");
    // A letter outside the basic plane keeps both of its halves.
    if (ilk.isHighSurrogate() && temiz.size() > 1)
        return temiz.left(2).toUpper();
    return QString(ilk).toUpper();
}

DosyaTuru dosyaTuru(const QString &dosyaAdi) {
    const qsizetype nokta = dosyaAdi.lastIndexOf(QLatin1Char('.'));
    const QString uzanti = nokta < 0 ? QString() : dosyaAdi.mid(nokta + 1).toLower();
    if (uzanti == u"pdf")
        return DosyaTuru::pdf;
    if (uzanti == u"doc" || uzanti == u"docx")
        return DosyaTuru::yazi;
    if (uzanti == u"xls" || uzanti == u"xlsx" || uzanti == u"csv")
        return DosyaTuru::tablo;
    if (uzanti == u"ppt" || uzanti == u"pptx")
        return DosyaTuru::sunum;
    if (uzanti == u"zip" || uzanti == u"rar")
        return DosyaTuru::arsiv;
    if (uzanti == u"txt")
        return DosyaTuru::metin;
    return DosyaTuru::dosya;
}

Ikon dosyaIkonu(const QString &dosyaAdi) {
    switch (dosyaTuru(dosyaAdi)) {
    case DosyaTuru::pdf:
        return Ikon{0xf1c1};
    case DosyaTuru::yazi:
        return Ikon{0xf1c2};
    case DosyaTuru::tablo:
        return Ikon{0xf1c3};
    case DosyaTuru::sunum:
        return Ikon{0xf1c4};
    case DosyaTuru::arsiv:
        return Ikon{0xf1c6};
    case DosyaTuru::metin:
        return Ikon{0xf15c};
    case DosyaTuru::dosya:
        break;
    }
    return Ikon{0xf15b};
}

QRgb durumRengi(const QString &durum) {
    if (durum == u"online")
        return palet::kCevrimici;
    if (durum == u"busy")
        return palet::kMesgul;
    if (durum == u"working")
        return palet::kCalisiyor;
    return palet::kDisarida;
}

} // namespace tarvix::teams

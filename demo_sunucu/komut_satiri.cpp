/*
 * Turns the program's arguments into a KomutSatiri that holds the settings to start with, a help
 * text or an error text. komutSatiriniCoz declares the options, registers them with a
 * QCommandLineParser, parses once and copies what was set into k, with sayiOku checking the
 * numbers. The first bad value ends the work through hata, which returns a new result without the
 * settings read so far. dinliyorSatiri stands apart and makes the line that tells the port in use.
 */
#include "demo_sunucu/komut_satiri.h"

#include "demo_sunucu/demo_saat.h"

#include <QCommandLineParser>

namespace tarvix::demo {

namespace {

// Reads a decimal number between enAz and enCok, both included. An empty text, "12x", "10.000" and
// a number too big for qint64 fail in toLongLong, so values are typed without the thousands dots
// that the help texts show. sonuc is written on success alone; a failed call leaves it as it was.
bool sayiOku(const QString &metin, qint64 enAz, qint64 enCok, qint64 &sonuc) {
    bool tamam = false;
    const qint64 deger = metin.toLongLong(&tamam);
    if (!tamam || deger < enAz || deger > enCok)
        return false;
    sonuc = deger;
    return true;
}

// Starts from a new KomutSatiri, so a caller that gets an error sees default settings and not a
// half-filled mix.
KomutSatiri hata(const QString &metin) {
    KomutSatiri k;
    k.sonuc = KomutSatiri::Sonuc::Hata;
    k.metin = metin;
    return k;
}

} // namespace

// The steps have a fixed order: declare, register, parse, read. An option that is not registered
// before parse is reported as unknown. A new setting therefore needs a QCommandLineOption, a place
// in an addOption or addOptions call, and a block that copies it into k. argumanlar must begin
// with the program's name, as QCoreApplication::arguments() gives it, because the parser skips the
// first element.
KomutSatiri komutSatiriniCoz(const QStringList &argumanlar) {
    QCommandLineParser ayristirici;
    ayristirici.setApplicationDescription(
        QStringLiteral("Tarvix şirket sunucusunun yerel yerine geçeni (geliştirme ve test aracı)."));
    // An ordinary option with three names for one meaning; parse does nothing on seeing it, and
    // the isSet check further down turns it into a result.
    const QCommandLineOption yardim({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("yardim")},
                                    QStringLiteral("Bu yardımı gösterir."));
    // The last argument, the value's name, makes an option take a value. Those without it are
    // switches: they are read with isSet, and the parser refuses "--cok-cari=5". kVarsayilanPort
    // goes into the help text here; without the option, k.port keeps the default of its own type.
    const QCommandLineOption port(
        QStringLiteral("port"),
        QStringLiteral("Dinlenecek port (0: boş bir port). Varsayılan %1.").arg(kVarsayilanPort),
        QStringLiteral("N"));
    const QCommandLineOption veri(QStringLiteral("veri"), QStringLiteral("Demo veri klasörü."),
                                  QStringLiteral("DIR"));
    const QCommandLineOption gecikme(QStringLiteral("gecikme"),
                                     QStringLiteral("Her yanıttan önce beklenecek süre."),
                                     QStringLiteral("MS"));
    // A variable called hata would hide the function hata, which the checks below call.
    const QCommandLineOption hataDurumu(
        QStringLiteral("hata"), QStringLiteral("Gerçek yanıt yerine verilecek hata durumu (400-599)."),
        QStringLiteral("STATUS"));
    const QCommandLineOption yazVeDusur(QStringLiteral("yaz-ve-dusur"),
                                        QStringLiteral("İsteği işler, sonra bağlantıyı yanıtsız kapatır."));
    // The options with "SN" take an interval in seconds, and the checks below accept 1 to 86400,
    // which is one second to one day. 0 is refused and does not mean "off".
    const QCommandLineOption pazaryeriDemo(
        QStringLiteral("pazaryeri-demo"),
        QStringLiteral("Bu kadar saniyede bir demo pazaryeri siparişi (ara sıra soru) ekler."),
        QStringLiteral("SN"));
    const QCommandLineOption etiketDemo(
        QStringLiteral("etiket-demo"),
        QStringLiteral(
            "Etiket soran ilk cihazı etiket yazıcısı yapar; bu kadar saniyede bir yeni sipariş ekler."),
        QStringLiteral("SN"));
    const QCommandLineOption kafeQrDemo(
        QStringLiteral("kafe-qr-demo"),
        QStringLiteral("Bu kadar saniyede bir bir misafir QR sipariş verir ya da garson/hesap ister."),
        QStringLiteral("SN"));
    const QCommandLineOption kafeMutfakDemo(
        QStringLiteral("kafe-mutfak-demo"),
        QStringLiteral(
            "Mutfak yazıcısı soran ilk cihazı mutfağın yazıcısı yapar; bu kadar saniyede bir bir masa "
            "mutfağa sipariş verir."),
        QStringLiteral("SN"));
    const QCommandLineOption cokCari(QStringLiteral("cok-cari"),
                                     QStringLiteral("Demo cariler yerine 10.000 üretilmiş cari sunar."));
    // The limits stand in three places: in this help text, in the sayiOku call and in its error
    // message. They are plain text and numbers, so a change to one has to be carried to the others
    // by hand. The same goes for the other counts whose help names a limit.
    const QCommandLineOption kasaUrunSayisi(
        QStringLiteral("kasa-urun-sayisi"),
        QStringLiteral("Kasa kataloğunu üretilmiş ürünlerle bu sayıya tamamlar (en çok 1.000.000)."),
        QStringLiteral("N"));
    const QCommandLineOption depoUrunSayisi(
        QStringLiteral("depo-urun-sayisi"),
        QStringLiteral("Depodaki ürün kartı sayısı (varsayılan 3.000, en çok 200.000)."),
        QStringLiteral("N"));
    // The words listed here repeat kKipler at the end of the function, which is what decides; a
    // new one belongs in both.
    const QCommandLineOption guncelleme(
        QStringLiteral("guncelleme"),
        QStringLiteral("Güncelleme denetiminin sunduğu: yok, istege-bagli, zorunlu, bozuk-ozet, bozuk-imza."),
        QStringLiteral("KIP"));
    const QCommandLineOption faturaSayisi(
        QStringLiteral("fatura-sayisi"),
        QStringLiteral("Demo fatura sayısı (varsayılan 400, en çok 50.000)."), QStringLiteral("N"));
    // The "-eski-sunucu" switches are stored one by one, so a single module can be made to answer
    // like an older server, or several together.
    const QCommandLineOption faturaEski(QStringLiteral("fatura-eski-sunucu"),
                                        QStringLiteral("Fatura uçlarını eski sunucu gibi yanıtlar."));
    const QCommandLineOption pazaryeriSiparis(
        QStringLiteral("pazaryeri-siparis"),
        QStringLiteral("Pazaryeri başına demo sipariş sayısı (varsayılan 600, en çok 20.000)."),
        QStringLiteral("N"));
    const QCommandLineOption pazaryeriEski(
        QStringLiteral("pazaryeri-eski-sunucu"),
        QStringLiteral("Pazaryeri uçlarını pazaryeri merkezi olmayan sunucu gibi yanıtlar."));
    const QCommandLineOption teklifSayisi(
        QStringLiteral("teklif-sayisi"),
        QStringLiteral("Üretilen demo teklif sayısı (varsayılan 600, en çok 20.000)."), QStringLiteral("N"));
    const QCommandLineOption teklifKalem(QStringLiteral("teklif-kalem"),
                                         QStringLiteral("İlk üretilen teklife N kalem verir (en çok 5.000)."),
                                         QStringLiteral("N"));
    const QCommandLineOption teklifEski(
        QStringLiteral("teklif-eski-sunucu"),
        QStringLiteral("Teklif uçlarını teklif modülü olmayan sunucu gibi yanıtlar."));
    const QCommandLineOption teklifBaglantisiz(
        QStringLiteral("teklif-baglantisiz"),
        QStringLiteral("Teklif paylaşım bağlantısı isteyen gönderimleri servis kapalıymış gibi reddeder."));
    const QCommandLineOption eticaretSiparis(
        QStringLiteral("eticaret-siparis"),
        QStringLiteral("Web sitesi sipariş sayısı (varsayılan ayda yaklaşık 250, en çok 50.000)."),
        QStringLiteral("N"));
    const QCommandLineOption eticaretKuruluDegil(
        QStringLiteral("eticaret-kurulu-degil"),
        QStringLiteral("E-ticaret sitesini ayarlanmamış gibi yanıtlar."));
    const QCommandLineOption eticaretKategori(
        QStringLiteral("eticaret-kategori"),
        QStringLiteral("Site kategori sayısı (varsayılan yaklaşık 400)."), QStringLiteral("N"));
    const QCommandLineOption eticaretKupon(QStringLiteral("eticaret-kupon"),
                                           QStringLiteral("Site kupon sayısı (varsayılan 250)."),
                                           QStringLiteral("N"));
    const QCommandLineOption eticaretMarka(QStringLiteral("eticaret-marka"),
                                           QStringLiteral("Site marka sayısı (varsayılan 150)."),
                                           QStringLiteral("N"));
    const QCommandLineOption eticaretKatalogEski(
        QStringLiteral("eticaret-katalog-eski"),
        QStringLiteral("Kataloğu Zelpa özeti olmayan sunucu gibi yanıtlar."));
    const QCommandLineOption finansHareket(
        QStringLiteral("finans-hareket"),
        QStringLiteral("Üretilen kasa ve banka hareketi sayısı (varsayılan 5.000, en çok 200.000)."),
        QStringLiteral("N"));
    const QCommandLineOption finansCek(
        QStringLiteral("finans-cek"),
        QStringLiteral("Üretilen çek ve senet sayısı (varsayılan 300, en çok 20.000)."), QStringLiteral("N"));
    const QCommandLineOption finansMasraf(
        QStringLiteral("finans-masraf"),
        QStringLiteral("Üretilen masraf sayısı (varsayılan 1.500, en çok 50.000)."), QStringLiteral("N"));
    const QCommandLineOption finansEski(
        QStringLiteral("finans-eski-sunucu"),
        QStringLiteral("Finans uçlarını finans modülü olmayan sunucu gibi yanıtlar."));
    const QCommandLineOption beyannameSayisi(
        QStringLiteral("beyanname-sayisi"),
        QStringLiteral("Üretilen vergi beyannamesi sayısı (varsayılan 200, en çok 5.000)."),
        QStringLiteral("N"));
    const QCommandLineOption destekTalep(
        QStringLiteral("destek-talep"),
        QStringLiteral("Üretilen destek talebi sayısı (varsayılan 60, en çok 5.000)."), QStringLiteral("N"));
    // By its help text N sets the number of messages alone; the 1.000 contacts and the two
    // projects come in the same size whatever N is.
    const QCommandLineOption teamsMesaj(
        QStringLiteral("teams-mesaj"),
        QStringLiteral(
            "Ekip çalışma alanında sahibin ilk birebir sohbetine bu kadar mesaj üretir (en çok 50.000) ve "
            "kişi listesini 1.000 kişiye tamamlar; 200 üyeli, 20 bölümlü ve 50 toplantılı bir proje ile "
            "5 üyeli bir proje ekler."),
        QStringLiteral("N"));
    const QCommandLineOption geriBildirimKayit(
        QStringLiteral("geri-bildirim-kayit"),
        QStringLiteral("Üretilen geri bildirim kaydı sayısı (varsayılan 40, en çok 5.000)."),
        QStringLiteral("N"));
    const QCommandLineOption anaSayfaStok(
        QStringLiteral("ana-sayfa-stok"),
        QStringLiteral("Ana sayfanın her stok uyarı listesini bu kadar satıra tamamlar (en çok 5.000)."),
        QStringLiteral("N"));
    const QCommandLineOption muhasebeEski(
        QStringLiteral("muhasebe-eski-sunucu"),
        QStringLiteral("Muhasebe ve rapor uçlarını bu modülü olmayan sunucu gibi yanıtlar."));
    const QCommandLineOption uretimBuyuk(
        QStringLiteral("uretim-buyuk"),
        QStringLiteral("Üretim için 5.000 reçete ve 50.000 emir üretir (hız denemeleri)."));
    const QCommandLineOption uretimEski(
        QStringLiteral("uretim-eski-sunucu"),
        QStringLiteral("Üretim uçlarını üretim modülü olmayan sunucu gibi yanıtlar."));
    const QCommandLineOption raporlarYalin(
        QStringLiteral("raporlar-yalin"),
        QStringLiteral("KDV raporunu devir rakamları ve özeti olmadan yanıtlar."));
    const QCommandLineOption takvimEtkinlik(
        QStringLiteral("takvim-etkinlik"),
        QStringLiteral("Bugünün altı ay öncesinden altı ay sonrasına üretilen takvim etkinliği sayısı "
                       "(varsayılan yaklaşık 400, en çok 20.000)."),
        QStringLiteral("N"));
    const QCommandLineOption takvimEski(
        QStringLiteral("takvim-eski-sunucu"),
        QStringLiteral("Takvim uçlarını takvim modülü olmayan sunucu gibi yanıtlar."));
    const QCommandLineOption takvimRaporBuyuk(
        QStringLiteral("takvim-rapor-buyuk"),
        QStringLiteral("Takvim raporlarında 30.000 hatırlatıcı ve 200.000 bildirim üretir."));
    const QCommandLineOption dijitalBuyuk(
        QStringLiteral("dijital-buyuk"),
        QStringLiteral("Dijital ajansı 200 müşteri, 20.000 gönderi ve 5.000 ödemeyle doldurur."));
    const QCommandLineOption dijitalEski(
        QStringLiteral("dijital-eski-sunucu"),
        QStringLiteral("Dijital ajans uçlarını bu modülü olmayan sunucu gibi yanıtlar."));
    const QCommandLineOption personelSayisi(
        QStringLiteral("personel-sayisi"),
        QStringLiteral("Personel sayısı (varsayılan yaklaşık 85, en çok 5.000; kişi başına 20 kayıt)."),
        QStringLiteral("N"));
    // Narrower than personel-eski-sunucu: it is about one path of the staff module, not the whole
    // of it.
    const QCommandLineOption personelEskiZimmet(
        QStringLiteral("personel-eski-zimmet"),
        QStringLiteral(
            "Yalnız \"/personel/zimmet\" HTML 404 yanıtlar (personelin depo zimmet yedeği görünsün)."));
    const QCommandLineOption personelEski(
        QStringLiteral("personel-eski-sunucu"),
        QStringLiteral("Personel uçlarını personel modülü olmayan sunucu gibi yanıtlar."));
    // The text is not checked by the parser; demoAnCoz reads it below, and an invalid moment
    // becomes an error.
    const QCommandLineOption bugun(
        QStringLiteral("bugun"),
        QStringLiteral(
            "Sunucunun saatini bu andan başlatır (YYYY-AA-GG, saatsiz öğle; ya da YYYY-AA-GGTSS:DD)."),
        QStringLiteral("AN"));
    // The order of registration is the order in the help text and has no effect on parsing. Names
    // must differ across all these calls, since the parser does not accept a name it already has.
    ayristirici.addOptions({yardim,     port,           veri,           gecikme,        hataDurumu,
                            yazVeDusur, pazaryeriDemo,  etiketDemo,     kafeMutfakDemo, kafeQrDemo,
                            cokCari,    kasaUrunSayisi, depoUrunSayisi, guncelleme,     faturaSayisi,
                            faturaEski, teklifSayisi,   teklifKalem,    teklifEski,     bugun});
    ayristirici.addOptions(
        {eticaretSiparis, eticaretKuruluDegil, eticaretKategori, eticaretMarka, eticaretKatalogEski});
    ayristirici.addOption(eticaretKupon);
    ayristirici.addOptions({pazaryeriSiparis, pazaryeriEski});
    ayristirici.addOption(teklifBaglantisiz);
    // From here some options are declared right beside their registration. They may stand anywhere
    // before parse.
    const QCommandLineOption teklifSozlesme(
        QStringLiteral("teklif-sozlesme"),
        QStringLiteral(
            "N sözleşme, 2.000 maddelik kütüphane ve ilk sözleşmede 150 madde üretir (en çok 5.000)."),
        QStringLiteral("N"));
    ayristirici.addOption(teklifSozlesme);
    const QCommandLineOption ayarlarKullanici(
        QStringLiteral("ayarlar-kullanici"),
        QStringLiteral("Ayarlar'ın kullanıcı listesine N üretilmiş kullanıcı ekler (en çok 20.000)."),
        QStringLiteral("N"));
    ayristirici.addOption(ayarlarKullanici);
    const QCommandLineOption moderasyonKayit(
        QStringLiteral("moderasyon-kayit"),
        QStringLiteral("Moderasyon'a 150 yerine N bildirilmiş Teams mesajı koyar (en çok 50.000)."),
        QStringLiteral("N"));
    ayristirici.addOption(moderasyonKayit);
    // The only count here with a lower limit above 1, which is why its help names both ends.
    const QCommandLineOption teklifKatalog(
        QStringLiteral("teklif-katalog"),
        QStringLiteral("Teklif kataloğunu N ürünle doldurur (300 ile 20.000 arası)."), QStringLiteral("N"));
    ayristirici.addOption(teklifKatalog);
    ayristirici.addOptions({finansHareket, finansCek, finansEski, finansMasraf});
    ayristirici.addOptions({beyannameSayisi, muhasebeEski, raporlarYalin});
    ayristirici.addOptions({takvimEtkinlik, takvimEski, takvimRaporBuyuk});
    ayristirici.addOptions({dijitalBuyuk, dijitalEski});
    const QCommandLineOption dijitalAiBekleyen(
        QStringLiteral("dijital-ai-bekleyen"),
        QStringLiteral("Bu ay AI onayı bekleyen N gönderi (varsayılan 40, en çok 2.000)."),
        QStringLiteral("N"));
    ayristirici.addOption(dijitalAiBekleyen);
    ayristirici.addOptions({personelSayisi, personelEski, personelEskiZimmet});
    ayristirici.addOptions({uretimBuyuk, uretimEski});
    ayristirici.addOption(destekTalep);
    ayristirici.addOption(teamsMesaj);
    ayristirici.addOption(geriBildirimKayit);
    ayristirici.addOption(anaSayfaStok);

    // parse returns to the caller on a mistake, where process would print the message and end the
    // program itself. Unknown options and options whose value is missing stop here, before any
    // setting is read.
    if (!ayristirici.parse(argumanlar))
        return hata(ayristirici.errorText());
    // The parser collects loose words without complaint, so they are refused by hand. "port 8080"
    // typed without the dashes would otherwise start the server with the default port; now the
    // message names "port", the first of the two.
    if (!ayristirici.positionalArguments().isEmpty())
        return hata(
            QStringLiteral("Beklenmeyen argüman: %1").arg(ayristirici.positionalArguments().constFirst()));

    // Begins with the defaults of KomutSatiri. A number option that is absent leaves its default
    // alone, because its block is skipped.
    KomutSatiri k;
    // Comes before the values are checked, so "--help --port 99999" shows the help and not the
    // port error. An unknown option or a loose word has already failed above, even next to --help.
    if (ayristirici.isSet(yardim)) {
        k.sonuc = KomutSatiri::Sonuc::Yardim;
        k.metin = ayristirici.helpText();
        return k;
    }
    // Shared by the number blocks below. Each uses it right after its own sayiOku has succeeded,
    // so no value from an earlier option slips into another setting.
    qint64 sayi = 0;
    if (ayristirici.isSet(port)) {
        // 0 is allowed and asks for any free port. The upper limit is the largest quint16, so the
        // cast loses nothing; without the check 65536 would turn into 0. When an option is given
        // twice, value returns the last one: "--port 1 --port 2" gives 2, and the 1 is not
        // checked.
        if (!sayiOku(ayristirici.value(port), 0, 65535, sayi))
            return hata(QStringLiteral("--port 0 ile 65535 arasında olmalı."));
        k.port = quint16(sayi);
    }
    // Taken as typed; whether the folder exists is not checked here.
    if (ayristirici.isSet(veri))
        k.ayarlar.veriDizini = ayristirici.value(veri);
    if (ayristirici.isSet(gecikme)) {
        // The limit and the message both use kEnUzunGecikmeMs, so they stay in step when the
        // constant changes. 0 is accepted.
        if (!sayiOku(ayristirici.value(gecikme), 0, DemoAnahtarlari::kEnUzunGecikmeMs, sayi))
            return hata(
                QStringLiteral("--gecikme 0 ile %1 arasında olmalı.").arg(DemoAnahtarlari::kEnUzunGecikmeMs));
        k.ayarlar.anahtarlar.gecikme.deger = int(sayi);
    }
    if (ayristirici.isSet(hataDurumu)) {
        // Just the HTTP error classes: 404 and 503 pass, while 200 or 302 is refused.
        if (!sayiOku(ayristirici.value(hataDurumu), 400, 599, sayi))
            return hata(QStringLiteral("--hata 400 ile 599 arasında olmalı."));
        k.ayarlar.anahtarlar.hata.deger = int(sayi);
    }
    // Set to the number 1, and only when the switch is given; otherwise deger keeps its default.
    // The switches further down are assigned in either case.
    if (ayristirici.isSet(yazVeDusur))
        k.ayarlar.anahtarlar.yazVeDusur.deger = 1;
    if (ayristirici.isSet(pazaryeriDemo)) {
        // "--pazaryeri-demo 30" stores 30, and "--pazaryeri-demo 0" ends with the message. The
        // three interval blocks that follow work the same way.
        if (!sayiOku(ayristirici.value(pazaryeriDemo), 1, 86400, sayi))
            return hata(QStringLiteral("--pazaryeri-demo 1 ile 86400 arasında olmalı."));
        k.ayarlar.pazaryeriDemoSn = int(sayi);
    }
    if (ayristirici.isSet(etiketDemo)) {
        if (!sayiOku(ayristirici.value(etiketDemo), 1, 86400, sayi))
            return hata(QStringLiteral("--etiket-demo 1 ile 86400 arasında olmalı."));
        k.ayarlar.etiketDemoSn = int(sayi);
    }
    if (ayristirici.isSet(kafeMutfakDemo)) {
        if (!sayiOku(ayristirici.value(kafeMutfakDemo), 1, 86400, sayi))
            return hata(QStringLiteral("--kafe-mutfak-demo 1 ile 86400 arasında olmalı."));
        k.ayarlar.kafeMutfakDemoSn = int(sayi);
    }
    if (ayristirici.isSet(kafeQrDemo)) {
        if (!sayiOku(ayristirici.value(kafeQrDemo), 1, 86400, sayi))
            return hata(QStringLiteral("--kafe-qr-demo 1 ile 86400 arasında olmalı."));
        k.ayarlar.kafeQrDemoSn = int(sayi);
    }
    // A switch that stands for a fixed count, which the help text also names; another number
    // cannot be asked for from the command line.
    if (ayristirici.isSet(cokCari))
        k.ayarlar.uretilenCariSayisi = 10000;
    if (ayristirici.isSet(kasaUrunSayisi)) {
        // 1000000 is the highest limit written out in these checks and fits easily in an int, so
        // the casts of the counts lose nothing. A higher limit must stay below the largest int as
        // well.
        if (!sayiOku(ayristirici.value(kasaUrunSayisi), 1, 1000000, sayi))
            return hata(QStringLiteral("--kasa-urun-sayisi 1 ile 1000000 arasında olmalı."));
        k.ayarlar.kasaUrunSayisi = int(sayi);
    }
    if (ayristirici.isSet(faturaSayisi)) {
        if (!sayiOku(ayristirici.value(faturaSayisi), 1, 50000, sayi))
            return hata(QStringLiteral("--fatura-sayisi 1 ile 50000 arasında olmalı."));
        k.ayarlar.faturaSayisi = int(sayi);
    }
    // Assigned without an if: an absent switch writes false, whatever the default in the settings
    // is. The same holds for the other switches stored with isSet.
    k.ayarlar.faturaEskiSunucu = ayristirici.isSet(faturaEski);
    if (ayristirici.isSet(pazaryeriSiparis)) {
        if (!sayiOku(ayristirici.value(pazaryeriSiparis), 1, 20000, sayi))
            return hata(QStringLiteral("--pazaryeri-siparis 1 ile 20000 arasında olmalı."));
        k.ayarlar.pazaryeriSiparisSayisi = int(sayi);
    }
    k.ayarlar.pazaryeriEskiSunucu = ayristirici.isSet(pazaryeriEski);
    if (ayristirici.isSet(teklifSayisi)) {
        if (!sayiOku(ayristirici.value(teklifSayisi), 1, 20000, sayi))
            return hata(QStringLiteral("--teklif-sayisi 1 ile 20000 arasında olmalı."));
        k.ayarlar.teklifSayisi = int(sayi);
    }
    // Independent of teklif-sayisi: no check here compares the two, and either can be given alone.
    if (ayristirici.isSet(teklifKalem)) {
        if (!sayiOku(ayristirici.value(teklifKalem), 1, 5000, sayi))
            return hata(QStringLiteral("--teklif-kalem 1 ile 5000 arasında olmalı."));
        k.ayarlar.teklifKalem = int(sayi);
    }
    k.ayarlar.teklifEskiSunucu = ayristirici.isSet(teklifEski);
    if (ayristirici.isSet(takvimEtkinlik)) {
        if (!sayiOku(ayristirici.value(takvimEtkinlik), 1, 20000, sayi))
            return hata(QStringLiteral("--takvim-etkinlik 1 ile 20000 arasında olmalı."));
        k.ayarlar.takvimEtkinlikSayisi = int(sayi);
    }
    // Nothing here refuses an event count or the large reports together with the old-server
    // switch; all are stored as given.
    k.ayarlar.takvimEskiSunucu = ayristirici.isSet(takvimEski);
    k.ayarlar.takvimRaporBuyuk = ayristirici.isSet(takvimRaporBuyuk);
    k.ayarlar.teklifBaglantisiz = ayristirici.isSet(teklifBaglantisiz);
    if (ayristirici.isSet(ayarlarKullanici)) {
        if (!sayiOku(ayristirici.value(ayarlarKullanici), 1, 20000, sayi))
            return hata(QStringLiteral("--ayarlar-kullanici 1 ile 20000 arasında olmalı."));
        k.ayarlar.ayarlarKullanici = int(sayi);
    }
    // N takes the place of the usual number and is not added to it, as the help text says;
    // ayarlar-kullanici above, by contrast, adds its users to the list.
    if (ayristirici.isSet(moderasyonKayit)) {
        if (!sayiOku(ayristirici.value(moderasyonKayit), 1, 50000, sayi))
            return hata(QStringLiteral("--moderasyon-kayit 1 ile 50000 arasında olmalı."));
        k.ayarlar.moderasyonKayit = int(sayi);
    }
    if (ayristirici.isSet(teklifKatalog)) {
        // Below 300 is an error and is not raised to the limit: 299 ends with the message, 300 is
        // stored.
        if (!sayiOku(ayristirici.value(teklifKatalog), 300, 20000, sayi))
            return hata(QStringLiteral("--teklif-katalog 300 ile 20000 arasında olmalı."));
        k.ayarlar.teklifKatalog = int(sayi);
    }
    if (ayristirici.isSet(teklifSozlesme)) {
        if (!sayiOku(ayristirici.value(teklifSozlesme), 1, 5000, sayi))
            return hata(QStringLiteral("--teklif-sozlesme 1 ile 5000 arasında olmalı."));
        k.ayarlar.teklifSozlesme = int(sayi);
    }
    if (ayristirici.isSet(eticaretSiparis)) {
        if (!sayiOku(ayristirici.value(eticaretSiparis), 1, 50000, sayi))
            return hata(QStringLiteral("--eticaret-siparis 1 ile 50000 arasında olmalı."));
        k.ayarlar.eticaretSiparisSayisi = int(sayi);
    }
    // Stored apart from the site's counts, so "--eticaret-siparis 500 --eticaret-kurulu-degil"
    // passes with both settings filled.
    k.ayarlar.eticaretKuruluDegil = ayristirici.isSet(eticaretKuruluDegil);
    if (ayristirici.isSet(eticaretKategori)) {
        if (!sayiOku(ayristirici.value(eticaretKategori), 1, 5000, sayi))
            return hata(QStringLiteral("--eticaret-kategori 1 ile 5000 arasında olmalı."));
        k.ayarlar.eticaretKategoriSayisi = int(sayi);
    }
    if (ayristirici.isSet(eticaretKupon)) {
        if (!sayiOku(ayristirici.value(eticaretKupon), 1, 20000, sayi))
            return hata(QStringLiteral("--eticaret-kupon 1 ile 20000 arasında olmalı."));
        k.ayarlar.eticaretKuponSayisi = int(sayi);
    }
    if (ayristirici.isSet(eticaretMarka)) {
        if (!sayiOku(ayristirici.value(eticaretMarka), 1, 5000, sayi))
            return hata(QStringLiteral("--eticaret-marka 1 ile 5000 arasında olmalı."));
        k.ayarlar.eticaretMarkaSayisi = int(sayi);
    }
    k.ayarlar.eticaretKatalogEski = ayristirici.isSet(eticaretKatalogEski);
    if (ayristirici.isSet(finansHareket)) {
        // The finance counts start at 0, so an empty list can be asked for: "--finans-hareket 0"
        // is stored, while "--fatura-sayisi 0" is refused. An absent option is not the same as 0,
        // because it keeps the default.
        if (!sayiOku(ayristirici.value(finansHareket), 0, 200000, sayi))
            return hata(QStringLiteral("--finans-hareket 0 ile 200000 arasında olmalı."));
        k.ayarlar.finansHareketSayisi = int(sayi);
    }
    if (ayristirici.isSet(finansCek)) {
        if (!sayiOku(ayristirici.value(finansCek), 0, 20000, sayi))
            return hata(QStringLiteral("--finans-cek 0 ile 20000 arasında olmalı."));
        k.ayarlar.finansCekSayisi = int(sayi);
    }
    if (ayristirici.isSet(finansMasraf)) {
        if (!sayiOku(ayristirici.value(finansMasraf), 0, 50000, sayi))
            return hata(QStringLiteral("--finans-masraf 0 ile 50000 arasında olmalı."));
        k.ayarlar.finansMasrafSayisi = int(sayi);
    }
    k.ayarlar.finansEskiSunucu = ayristirici.isSet(finansEski);
    k.ayarlar.dijitalBuyuk = ayristirici.isSet(dijitalBuyuk);
    k.ayarlar.dijitalEskiSunucu = ayristirici.isSet(dijitalEski);
    if (ayristirici.isSet(dijitalAiBekleyen)) {
        // 0 is a valid count here as well.
        if (!sayiOku(ayristirici.value(dijitalAiBekleyen), 0, 2000, sayi))
            return hata(QStringLiteral("--dijital-ai-bekleyen 0 ile 2000 arasında olmalı."));
        k.ayarlar.dijitalAiBekleyen = int(sayi);
    }
    if (ayristirici.isSet(beyannameSayisi)) {
        if (!sayiOku(ayristirici.value(beyannameSayisi), 1, 5000, sayi))
            return hata(QStringLiteral("--beyanname-sayisi 1 ile 5000 arasında olmalı."));
        k.ayarlar.beyannameSayisi = int(sayi);
    }
    // This switch covers the accounting and report endpoints together, as its help says, while
    // raporlar-yalin changes the VAT report alone and is stored separately.
    k.ayarlar.muhasebeEskiSunucu = ayristirici.isSet(muhasebeEski);
    if (ayristirici.isSet(destekTalep)) {
        if (!sayiOku(ayristirici.value(destekTalep), 1, 5000, sayi))
            return hata(QStringLiteral("--destek-talep 1 ile 5000 arasında olmalı."));
        k.ayarlar.destekTalepSayisi = int(sayi);
    }
    if (ayristirici.isSet(teamsMesaj)) {
        // The lower limit is 1, so the large workspace cannot be asked for without at least one
        // message.
        if (!sayiOku(ayristirici.value(teamsMesaj), 1, 50000, sayi))
            return hata(QStringLiteral("--teams-mesaj 1 ile 50000 arasında olmalı."));
        k.ayarlar.teamsMesajSayisi = int(sayi);
    }
    if (ayristirici.isSet(geriBildirimKayit)) {
        if (!sayiOku(ayristirici.value(geriBildirimKayit), 1, 5000, sayi))
            return hata(QStringLiteral("--geri-bildirim-kayit 1 ile 5000 arasında olmalı."));
        k.ayarlar.geriBildirimKayitSayisi = int(sayi);
    }
    if (ayristirici.isSet(anaSayfaStok)) {
        // N is a target for each stock list, not a number of rows to add, according to the help
        // text.
        if (!sayiOku(ayristirici.value(anaSayfaStok), 1, 5000, sayi))
            return hata(QStringLiteral("--ana-sayfa-stok 1 ile 5000 arasında olmalı."));
        k.ayarlar.anaSayfaStokSatiri = int(sayi);
    }
    k.ayarlar.raporlarYalin = ayristirici.isSet(raporlarYalin);
    if (ayristirici.isSet(personelSayisi)) {
        if (!sayiOku(ayristirici.value(personelSayisi), 1, 5000, sayi))
            return hata(QStringLiteral("--personel-sayisi 1 ile 5000 arasında olmalı."));
        k.ayarlar.personelSayisi = int(sayi);
    }
    // Both staff switches may be set at once; no rule here puts one before the other.
    k.ayarlar.personelEskiSunucu = ayristirici.isSet(personelEski);
    k.ayarlar.personelEskiZimmet = ayristirici.isSet(personelEskiZimmet);
    k.ayarlar.uretimBuyuk = ayristirici.isSet(uretimBuyuk);
    k.ayarlar.uretimEskiSunucu = ayristirici.isSet(uretimEski);
    if (ayristirici.isSet(depoUrunSayisi)) {
        if (!sayiOku(ayristirici.value(depoUrunSayisi), 1, 200000, sayi))
            return hata(QStringLiteral("--depo-urun-sayisi 1 ile 200000 arasında olmalı."));
        k.ayarlar.depoUrunSayisi = int(sayi);
    }
    if (ayristirici.isSet(bugun)) {
        // Stored first and checked in place. If the moment is invalid, hata returns a new result
        // and k is dropped with it, so the invalid value does not reach the caller.
        k.ayarlar.bugun = demoAnCoz(ayristirici.value(bugun));
        if (!k.ayarlar.bugun.isValid())
            return hata(QStringLiteral("--bugun YYYY-AA-GG ya da YYYY-AA-GGTSS:DD biçiminde olmalı."));
    }
    if (ayristirici.isSet(guncelleme)) {
        // The accepted words, compared exactly and with letter case: "zorunlu" passes, "Zorunlu"
        // does not. The message is joined from the same list, so it cannot fall behind it. The
        // list is static and is built once, the first time the option is used.
        static const QStringList kKipler{QStringLiteral("yok"), QStringLiteral("istege-bagli"),
                                         QStringLiteral("zorunlu"), QStringLiteral("bozuk-ozet"),
                                         QStringLiteral("bozuk-imza")};
        if (!kKipler.contains(ayristirici.value(guncelleme)))
            return hata(QStringLiteral("--guncelleme şunlardan biri olmalı: ") +
                        kKipler.join(QStringLiteral(", ")));
        k.ayarlar.guncellemeKipi = ayristirici.value(guncelleme);
    }
    // sonuc was not assigned on this path, so it still has the default that KomutSatiri gives it.
    return k;
}

// port has to be the one really listened on: after "--port 0" the value in KomutSatiri is 0 and
// would tell a reader nothing. The newline at the end lets a program that reads the output line by
// line know that the number is complete.
QByteArray dinliyorSatiri(quint16 port) {
    return "tarvix-demo-sunucu dinliyor http://127.0.0.1:" + QByteArray::number(port) + '\n';
}

} // namespace tarvix::demo

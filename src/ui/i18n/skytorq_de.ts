<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
<context>
    <name>Skytorq</name>
    <message>
        <source>Baricentro</source>
        <translation>Schwerpunkt</translation>
    </message>
    <message>
        <source>Certif.dati</source>
        <translation>Dateneingabe</translation>
    </message>
    <message>
        <source>Certif.misure</source>
        <translation>Messtabelle</translation>
    </message>
    <message>
        <source>Grafici</source>
        <translation>Grafiken</translation>
    </message>
    <message>
        <source>Impostazioni</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Calibrazione</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Salva cfg</source>
        <translation>Konfig. speichern</translation>
    </message>
    <message>
        <source>Leggi cfg</source>
        <translation>Konfig. laden</translation>
    </message>
    <message>
        <source>Nuovo lavoro</source>
        <translation>Neue Arbeit</translation>
    </message>
    <message>
        <source>Importa dati</source>
        <translation>Daten importieren</translation>
    </message>
    <message>
        <source>Leggi dati</source>
        <translation>Daten laden</translation>
    </message>
    <message>
        <source>Salva dati</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>Stampa dati</source>
        <translation>Daten drucken</translation>
    </message>
    <message>
        <source>Esporta dati CSV</source>
        <translation>CSV-Export</translation>
    </message>
    <message>
        <source>Richiedi certificato</source>
        <translation>Zertifikat anfordern</translation>
    </message>
    <message>
        <source>Invio file al server</source>
        <translation>Datei an Server senden</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Connetti</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Leggi da Testa</source>
        <translation>Vom Messkopf lesen</translation>
    </message>
    <message>
        <source>Salva in Testa </source>
        <translation>In Messkopf speichern</translation>
    </message>
    <message>
        <source>Misura</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Centra bolla</source>
        <translation>Libelle nullen</translation>
    </message>
    <message>
        <source>Azzera forze</source>
        <translation>Kräfte nullen</translation>
    </message>
    <message>
        <source>Azzera corrente</source>
        <translation>Strom nullen</translation>
    </message>
    <message>
        <source>Azzera offset</source>
        <translation>Absolutwerte</translation>
    </message>
    <message>
        <source>Imposta il peso drone</source>
        <translation>Drohnengewicht setzen</translation>
    </message>
    <message>
        <source>Azzera con peso</source>
        <translation>Mit Drohne nullen</translation>
    </message>
    <message>
        <source>Vista</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Esempio</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Vista Ridotta</source>
        <translation>Reduzierte Ansicht</translation>
    </message>
    <message>
        <source>Fiera</source>
        <translation>Messe</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Riprendi</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Tempo di test</source>
        <translation>Testdauer</translation>
    </message>
    <message>
        <source>Peso drone</source>
        <translation>Drohnengewicht</translation>
    </message>
    <message>
        <source>Cattura</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation>Nullen</translation>
    </message>
    <message>
        <source>Calcola</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Drone</source>
        <translation>Drohne</translation>
    </message>
    <message>
        <source>Batteria</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Modello</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Ora</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Alimentazione drone</source>
        <translation>Stromversorgung der Drohne</translation>
    </message>
    <message>
        <source>Numero di pacchetti al secondo</source>
        <translation>Pakete pro Sekunde</translation>
    </message>
    <message>
        <source>Inclinazione piano</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Spostamento del baricentro delle masse</source>
        <translation>Schwerpunkt der Massen</translation>
    </message>
    <message>
        <source>Misure</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Causa</source>
        <translation>Ursache</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>MenuItem27</comment>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>LinkData</comment>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Collegamenti porte ignorati: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminare il test prima di uscire</source>
        <translation>Vor dem Beenden den Test abschließen</translation>
    </message>
    <message>
        <source>Salvataggio file di configurazione</source>
        <translation>Konfigurationsdatei wird gespeichert</translation>
    </message>
    <message>
        <source>Errore salvataggio file di configurazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile salvare la configurazione in %1.
Uscire senza salvarla?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvataggio file di log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile scrivere il file di log %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file di log %1 non era leggibile all&apos;avvio: le righe di questa sessione sono state aggiunte in fondo, il resto è intatto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connessione al server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invio del file di log al server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grazie di aver lavorato con me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ti auguro una buona giornata :)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problemi di connessione al server %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operazione non consentita a test attivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Righe non disegnate: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>secondi o valori che non sono numeri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile salvare l&apos;immagine in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagine salvata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione errore apertura porta seriale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apertura porta seriale 115200,8,2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testa di misura non connessa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operazione non valida!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LINK INTERROTTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB SCONNESSO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONNETTI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messaggio dalla testa di misura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrittura dati sulla testa ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versione firmware non valida: &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importati dati di configurazione da testa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stiamo alimentando il drone, in caso di guasti alcune parti si potrebbero mettere in movimento, allontanarsi ad almeno 3 metri </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun dato valido dalla testa negli ultimi 2 s: acquisizione non eseguita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun calcolo da confermare: acquisire e calcolare con i valori mostrati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrazione applicata, ma il registro non è stato scritto: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultima calibrazione: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrazione terminata, mettere un peso noto per verificare il processo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisizione effettuata cella %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun dato valido dalla testa negli ultimi 2 s: fattore non calcolato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tensione: [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrente [A]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potenza [W]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energia [Wh]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacità [mAh]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efficienza [%]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressione [mBar]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatura:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perdite cavi[W]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perdite conn.[W]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perdite centr.[W]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perdite tot. [W]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potenza spec. [W/kgf]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indice SK [mN/W]: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beccheggio [gradi]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rollio [gradi]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta Forza X [kgf]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta Forza Y [kgf]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta Forza XY [kgf]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direzione [gradi]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forza Z [kgf]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spinta Z [kgf]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rumorosità [dB]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun indirizzo del servizio: ServerUrl nella sezione [Server] di Skytorq.ini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;indirizzo del servizio non è un indirizzo http o https: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %1 non trovato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file %1 è vuoto: non c&apos;è niente da inviare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file %1 supera i 20 MB: non viene inviato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile leggere il file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il nome del file %1 contiene caratteri non ammessi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cartella %1 non è ammessa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserire il nominativo del cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il nome del cliente non può diventare una cartella del servizio (%1): non deve contenere &quot;/&quot;, &quot;\&quot; o &quot;..&quot; né iniziare con &quot;.&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invio di %1 non riuscito: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invio file al server</source>
        <comment>progress</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 inviato. Risposta del servizio:

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(nessun testo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il servizio non ha risposto in tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connessione non riuscita: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il servizio rimanda a %1: l&apos;invio non segue i rinvii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il servizio ha risposto con lo stato HTTP %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dati di esempio: togliere &quot;Esempio&quot; dal menu Vista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esempio non disponibile durante un test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore: file di configurazione %1  non trovato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cartella di riferimento è :%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile leggere la configurazione %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 righe illeggibili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
All&apos;uscita il file sarà copiato in %1.bak prima di essere riscritto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurazione %1 letta in parte; valori predefiniti per: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file %1 esiste già. Sostituirlo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurazione salvata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operazione non consentita a test attivo</source>
        <comment>save data</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvataggio annullato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvataggio in atto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processo di salvataggio non concluso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvataggio non riuscito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvataggio file di riepilogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvataggio file tabella (.skt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva file configurazione (skytorq.ini)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lavoro salvato; configurazione non salvata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processo di salvataggio su disco completato, nessun salvataggio su server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grazie e buon lavoro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File tabella non letto: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specificare il nome file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lettura in corso</source>
        <comment>record not found</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lavoro %1 non trovato in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lettura in corso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lavoro incompleto: file dati riepilogativo %1.skr non esistente!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File dati riepilogativo non leggibile: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File dati tabella: %1.skt non esistente!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File dati tabella non letto: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lettura incompleta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lettura completata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caricamento dati non possibile a test attivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File non leggibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabella importata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file non è un lavoro Skytorq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riepilogo importato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esportazione annullata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esportazione non riuscita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dati esportati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operazione non consentita a test attivo</source>
        <comment>new work</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La tabella dati non è stata salvata. Cancellarla?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezionare il file da visualizzare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File non trovato: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massimo 10 foto per ogni prova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file non è un&apos;immagine leggibile: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File non trovato o non leggibile: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il nome &quot;%1&quot; contiene il carattere non ammesso &apos;%2&apos;: usare un nome semplice, senza cartelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il nome &quot;%1&quot; contiene un punto: usare un nome senza punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il nome &quot;%1&quot; inizia o finisce con uno spazio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data ora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forza Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forza X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forza Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tensione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pot.spec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prima di iniziare, posizionare e centrare il drone sopra la testa di misura e misurare il peso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso del drone = 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso &lt; 50 gr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azzeramento non possibile durante il test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Togliere il drone dalla testa di misura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso del drone [gr]: &apos;%1&apos; non è un numero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skytorq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marca drone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo batteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso drone [Kgf]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tensione batteria [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacità batteria [mAh]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forza Z [Kgf]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spinta Z [Kgf]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISK Spinta spec. [gf/W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forza XY [Kgf]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potenza spec.[W/Kgf]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tensione [Volt]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potenza [Watt]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potenza [W] Blu    Potenza specifica [W/kg]  Rosso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spinta [gr]  blu   Spinta specifica [gr/100W] rosso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Openport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dati potenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dati energia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adatta schermo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambia immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambia logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inglese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause/Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposta peso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagine fiera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skytorq status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tensione banco [V]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrente banco [mA]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliche sulla testa [%]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perdite testa [V]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perdite testa [W]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perdite testa [%]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LogBook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci veloce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equilibra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leggi Testa data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colori testo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore campi editabili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore campi non editabili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore sfondo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore descrizioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carica file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comprimi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella riga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisisci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcolo fdt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso [g]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payload [g]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payload max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carico massimo misurabile prima che il drone sollevi la testa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabilita attenuazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non corregge la spinta per le eliche che coprono la testa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX: 0 s/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invia dati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attendere ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skytorq drone test bench
support@skytorq.example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strain Gage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forza ortogonale al trasduttore [gr]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset forza ortogonale al trasduttore [gr]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forza - offset ortogonale al trasd.[gr]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forza Z [gr]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forza XY [gr]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inclinazione strain gage [°]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deformazione molla [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spostamento verticale [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forza sulla molla [gr]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forza orizzontale sulla testa [gr]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dettaglio pesata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forza verticale 3 molle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forza reazione molla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso testa di misura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tara (Offset)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso sulla testa </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sommatoria sensori forza </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recupero errori </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso risultante [g] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flusso dati:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baricentro delle masse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spinta [kgf]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potenza [W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tensione [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inerziale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Pesare un braccetto ed inserire il peso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Poggiare la testa di misura con i braccetti su tre bilance di precisione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Poggiare un peso vicino al fondoscala della testa di misura, più centrato possibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Se nessun errore è apparso premere conferma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Poggiare un peso noto e verificare la rispondenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultima calibrazione: -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dal registro calibrazioni.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrazione celle di carico sui bracci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sens.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sens.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sens.3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso 1 gr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acq. 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso 2 gr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acq. 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new n0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forza gr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso braccetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisizione 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisizione 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CalcoloSG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procedura di calibrazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrazione cella di carico inferiore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso 1 [g]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso 2 [g]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nuovo m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nuovo n0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F4 [g] =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrazione sensore corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrente [mA]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x(0 -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I [mA] =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrazione sensore tensione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tensione [mV]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisizione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x(0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V [mV] =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recupero errori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso noto [g]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrive la calibrazione nella testa di misura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dettaglio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominativo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indirizzo e città</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codice cliente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seriale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num.eliche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia assi rot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia eliche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame dia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame spess.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ingom. max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perdite frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spinta persa sui bracci del frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1S  3.7V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2S  7.4V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3S  11.1V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4S  14.8V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5S  18.5V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6S  22.2V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batt.cap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batt.C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batt.C max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso batt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batt.voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batt.spunto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mAh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foto del drone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim [K]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistenza cavi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cavi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lungh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qtà</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R [ohm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cavi motore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cavi batteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R cavi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lungh. mm, Sez. mm², ro ohm·mm²/m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistenza connettori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connettori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R[ohm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conn.motore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conn. batteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R connettori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R di un connettore per la quantità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Componenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricevitore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telecomando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue -&gt; Spinta [gr]  / Red -&gt; Spinta specifica Isk [mN/w]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potenza assorbita [W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potenza specifica [W/kg]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umidità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rumore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strain4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strain1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strain2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strain3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acc.X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acc.Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acc.Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bussola X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bussola Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bussola Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gyro X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gyro Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gyro Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp.aria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tensione Banco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrente Banco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tensione Drone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrente Drone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset cella di carico 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset cella di carico 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset cella di carico 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m cella di carico 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m cella di carico 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m cella di carico 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diametro testa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso testa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massima forza sensore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massimo carico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistenza testa (mOhm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n0 corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m tensione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>peso braccetti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lunghezza braccetti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m cella di carico 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset cella di carico 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficiente correttivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dati dalla testa di misura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametri della testa di misura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#EE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leggi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrivi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autonomia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perdite frame [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rumorosità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rumorosità max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>db</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nota dell&apos;operatore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartella certificati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome certificato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore testo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurazione banco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testa 1K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testa 4K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testa 15K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testa di misura utilizzata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia testa [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso testa [gr]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso tara [gr]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso braccetti [gr]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Braccio [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunghezza braccetto dal centro della testa [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Res.[mohm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max forza sens_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso max [g]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso max drone [grammi]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seriale testa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versione fw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data fw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cattura il peso della testa di misura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lettera tipo testa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base 1 metro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base 2 metro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base 3 metro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H0 [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso banco [gr]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catena piccola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catena normale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spess. [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n.maglie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maglia h [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catena L [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso catena [gr]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molla piccola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molla media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molla grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia ext [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia int [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K=-F/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L.Spirale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso molla [gr]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso totale banco [kg]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unità di misura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testa di misura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo testa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo catena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo molla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indirizzo IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operatore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominativo operatore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azienda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impostazioni soglie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo molle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indice SK [mN/W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forza X [gf]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forza Y [gf]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forza Z [gf]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodo [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bip enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stran gauge inferiore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagina precedente (PgSu)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagina seguente (PgGiù)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagina </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> di %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa in corso: pagina %1 di %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa annullata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta della testa: %1%2
Configurazione: %3
Log: %4
Certificati: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (chiusa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificato stampato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa non riuscita su %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dati geometrici del drone incongruenti!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dati geometrici del drone mancanti!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcolata sovrapposizione delle eliche sulla testa di misura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verrà calcolata la riduzione dell&apos;effetto delle eliche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo %1 fuori misura: &apos;%2&apos; (pacchetti scartati: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo %1 non numerico: &apos;%2&apos; (pacchetti scartati: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista parametri &apos;%1&apos; incompleta, scartata (pacchetti scartati: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista parametri &apos;%1&apos;: il parametro %2 &apos;%3&apos; non è di 4 cifre esadecimali, scartata (pacchetti scartati: %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametro %1: la cella Hex è vuota, nulla è stato inviato alla testa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametro %1: &apos;%2&apos; non è un numero esadecimale, nulla è stato inviato alla testa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametro %1: &apos;%2&apos; non è di 4 cifre esadecimali, nulla è stato inviato alla testa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servono 24 parametri, ne sono stati trovati %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allarme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sovraccarico testa di misura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spinta troppo elevata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sovraccarico cella di carico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 è fuori dall&apos;intervallo %3..%4 della testa: nessun parametro è stato scritto sulla testa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserire il peso letto sui vari sensori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserire dati di peso sui vari sensori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La differenza di acquisizione del sensore %1 è &lt; di 5: controllare!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acq. 1 = %1, Acq. 2 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effettuare le due acquisizione mettendo sul piatto una differenza di peso maggiore a 5 gr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sens.%3: peso 1 = %1 g, Sens.%3: peso 2 = %2 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisizione 1 = %1, Acquisizione 2 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso 1 = %1 g, Peso 2 = %2 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificare la corrente assorbita tra una acquisizione e la successiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valori troppo ravvicinati della corrente assorbita, almeno 1 ampere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrente 1 = %1 mA, Corrente 2 = %2 mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificare la tensione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisizione tensione %1 fuori dall&apos;intervallo 1..65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore: acquisizioni troppo ravvicinate, almeno 1 volt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso sulla testa %1 g: serve un peso noto maggiore di 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fattore di recupero %1 (%2 g / %3 g) fuori dall&apos;intervallo %4..%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K molla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Braccio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raggio banco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunghezza molla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunghezza catena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo %1: &quot;%2&quot; non è un numero, si usa %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun dato dalla testa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da inserire per questa base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skytorq  Interfaccia utente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test in atto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operatore: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autonomia: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabella dati piena (%1 righe): le righe successive non sono registrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giornale dello storico non scritto: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giornale dello storico non creato: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giornale dello storico non leggibile: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giornale dello storico non riconosciuto (%1), messo da parte come %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recuperare il test interrotto?
%1 righe di storico non salvate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 righe danneggiate saltate)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,</source>
        <comment>decimal separator</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qui va un numero, per esempio 12 o 12,5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; non è un numero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massima forza sensore (ForzaStrainGauge): %1 è fuori dall&apos;intervallo 0..%2 della testa: i parametri della testa non sono stati aggiornati</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
